// The container, and the base of every screen. It builds its children from a layout, routes touches down
// to the child under the finger and back up, and owns the files that it loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/DisplayObject.h"
#include "core/base/FileOwners.h"
#include "core/base/Skin.h"
#include "engine/base/Contract.h"

namespace moonharbor {

using Sheets = std::vector<std::string>;

class Control : public DisplayObject {
public:
    /// The children exist once this constructor has run, so a screen can keep them as members:
    /// `Label& title_ = child<Label>("panel.title");`
    explicit Control(SkinPtr skin, const Sheets& sheets = {});
    Control(std::string_view skinPath, const Sheets& sheets);
    ~Control() override;

    bool enabled = true;        // routes and raises touches
    bool touchChildren = true;  // routes touches into the children

    const SkinPtr& getSkin() const { return skin_; }

    /// A child whose name is taken is drawn, but stays out of the list: it has no parent, takes no
    /// touches and cannot be found. Returns the child either way.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child, std::optional<int> z = {}) {
        attach(child, z);
        return *child;
    }

    /// Detaches and clears a listed child.
    void removeChild(DisplayObject& child);
    /// Detaches a listed child and leaves it alive, to be added elsewhere.
    template <class T>
    std::shared_ptr<T> takeChild(T& child) {
        return std::static_pointer_cast<T>(detach(child, engine::Cleanup::No));
    }
    void removeChildByName(std::string_view childName);
    void removeAllChildren();
    void appendChildren(const Skin& skin);

    /// A descendant by its dotted path, e.g. "topView.more"; a wrong path or type throws. Names go on
    /// referring to children that were removed, so ask getChild() whether something is shown now.
    template <class T = Control>
    T& child(std::string_view path) const {
        auto* found = findChild<T>(path);
        if (!found) failLookup(path);
        return *found;
    }

    /// As child(), but null instead of throwing.
    template <class T = Control>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(resolve(path));
    }

    /// The first listed child of that name, or null.
    template <class T = DisplayObject>
    T* getChild(std::string_view childName) const {
        return dynamic_cast<T*>(listed(childName));
    }

    template <class T>
    std::vector<T*> getChildrenByType() const {
        std::vector<T*> matches;
        for (const auto& entry : children_) {
            if (auto* match = dynamic_cast<T*>(entry.get())) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* getChildByType() const {
        const auto matches = getChildrenByType<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    const std::vector<DisplayObjectPtr>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }

    bool touch(TouchRecord& record) override;
    /// The last listed child that is visible, takes touches and holds the window point; or null.
    DisplayObject* getTouchedChild(Vec2 point) const;
    /// Sends "out" to the child that routing hit last.
    void leaveChildren(Vec2 point) { changeTouchedChild(nullptr, point); }

    void addTexture(const std::string& path);
    /// `png` defaults to the picture beside the sheet.
    void addSpriteFrames(const std::string& plist, std::string png = {});
    void addArmatureFrame(const std::string& file);

    void clear() override;

protected:
    /// For controls over a node of their own kind. Neither builds children; the second has no skin.
    Control(SkinPtr skin, engine::NodePtr node);
    Control(std::string controlName, engine::NodePtr node);

    void applyEffect(const Shader::Effect& effect) override;

    /// Makes `object` reachable by its name through child(), whoever its parent is.
    void exposeByName(const DisplayObjectPtr& object);
    /// Does that for the children of "panel", when the layout has one.
    void exposePanelChildren();

private:
    friend class DisplayObject;

    void attach(const DisplayObjectPtr& child, std::optional<int> z);
    DisplayObjectPtr detach(DisplayObject& child, engine::Cleanup cleanup);
    DisplayObject* listed(std::string_view childName) const;
    DisplayObject* resolve(std::string_view path) const;
    [[noreturn]] void failLookup(std::string_view path) const;
    void changeTouchedChild(DisplayObject* hit, Vec2 point);
    void clearChildren();
    bool owns(const std::string& path) const;

    SkinPtr skin_;
    std::vector<FileOwners::Lease> files_;
    std::vector<DisplayObjectPtr> children_;
    std::vector<DisplayObjectPtr> unlisted_;
    std::vector<DisplayObjectPtr>
        built_;  // from the layout; screens refer to these for as long as they exist
    std::vector<std::pair<std::string, DisplayObjectPtr>> names_;
    Weak<DisplayObject> lastTouch_;
};

using ControlPtr = std::shared_ptr<Control>;

}  // namespace moonharbor
