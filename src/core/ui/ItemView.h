// What List and FocusList share: numbered items, built from the layout's template or handed in, in a
// content that can be flung against its ends. Items count from 1.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/DragView.h"

namespace moonharbor {

class ItemView : public DragView {
public:
    float bufferFactor = 2.5f;  // divides the finger's way beyond an end
    float distanceLevel = 5;    // the least flick that flings
    float distanceFactor = 10;  // from flick to fling
    float actionBuffer = 100;   // the overshoot of a fling that hits an end

    /// Adds `item`, or one built from the template, at `num` or the end. Answers its number.
    int addItem(ControlPtr item = nullptr, std::optional<int> num = {});
    int addItemByNum(ControlPtr item, int num) { return addItem(std::move(item), num); }
    /// Removes item `num` or the last, and scrolls back to the start.
    void removeItem(std::optional<int> num = {});
    void removeAllItem();
    /// Adds or removes items at the end.
    void setItemNum(int num, const ControlPtr& item = nullptr);

    int getItemCount() const { return static_cast<int>(items_.size()); }
    const std::vector<ControlPtr>& itemContainer() const { return items_; }
    /// Null beyond the ends.
    Control* getItemByNum(int num) const;

    template <class T = Control>
    T& getItem(int num, std::string_view path) const {
        return item(num).child<T>(path);
    }

    /// A copy of the template, for the caller to change.
    Skin getItemSkin() const;

    void setDirection(Direction direction);
    float getBtwSpace() const { return btwSpace_; }
    void setBtwSpace(float distance);
    void setTopSpace(float distance);
    void setContentSize(Size size) override;
    void setBgVisiable(bool visible) { setBackgroundVisible(visible); }

    Vec2 getItemsPos() const { return moveNode()->getPosition(); }
    float getItemsPosX() const { return getItemsPos().x; }
    float getItemsPosY() const { return getItemsPos().y; }
    virtual void setItemsPos(Vec2 position) { moveNode()->setPosition(position); }

    /// Lays the items out and, unless `raw`, scrolls back to the start.
    void resetList(bool raw = false);

protected:
    /// `pitch` is the step from one item to the next, as a share of the item's size.
    ItemView(const SkinPtr& skin, Direction direction, float pitch);

    virtual void onItemAdded(Control& added) = 0;
    void followMove(Vec2 point) override;

    Control& item(int num) const;
    /// Removes an item without laying out the rest.
    void destroyItem(int num);
    /// The content's least offset; its greatest is 0.
    float lower() const;
    /// Whether the items overflow the window.
    bool showNotAll() const { return along(moveNode()->getContentSize()) > along(getContentSize()); }
    float topSpace() const { return topSpace_; }
    /// Flings the content, which must be within its range, when the release was quick enough.
    void fling(Vec2 point);

private:
    std::vector<ControlPtr> items_;
    float pitch_;
    float topSpace_ = 5;
    float btwSpace_ = 5;
};

}  // namespace moonharbor
