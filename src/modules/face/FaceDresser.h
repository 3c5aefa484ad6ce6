// The rules of dressing: what a tap, a drag or a colour does to a look, and so to the cart. One rule keeps
// the two in step: a priced thing enters the cart when it comes into view, and leaves when it goes out of it.
#pragma once

#include <set>
#include <span>
#include <vector>

#include "config/FaceItemConfig.h"
#include "config/FaceLayers.h"
#include "modules/face/FaceCart.h"

namespace moonharbor {

class FaceDresser {
public:
    enum class Axis { X, Y };

    /// What the editor offers for a part, as it is worn now.
    struct Tools {
        bool changeColor = false;
        bool sideways = false;
        bool upAndDown = false;

        bool operator==(const Tools&) const = default;
    };

    /// The arguments outlive the dresser; the palette may be replaced meanwhile. Starts the cart afresh.
    FaceDresser(FaceLook& look, FaceCart& cart, const std::vector<PaletteColor>& palette, FaceSex sex);

    const FaceLook& look() const { return look_; }

    /// The look's layers, less those that a selected picture hides.
    std::vector<FaceLayer> previewLayers() const;

    /// In these two, a null `row` is the part's blank cell.
    bool isTicked(FacePart part, const FaceItem* row) const;
    void tap(FacePart part, const FaceItem* row);

    /// Makes the part the one being edited, which applies the hide list of its picture.
    void select(FacePart part);
    Tools toolsFor(FacePart part) const;

    /// Stops at the end of the part's range; a part that is already outside is not snapped back.
    void moveX(FacePart part, Axis axis, float step);
    void changeColorX(FacePart part, const PaletteColor& colour);

    /// Gives up every cart entry that is not ticked, and whatever priced thing that uncovers: each part gets
    /// what `saved` had. A ticked entry that an earlier call gave up is worn again.
    void keepOnly(std::span<const CartEntry> ticked, const FaceLook& saved);

private:
    bool isInCharacter(FacePart part) const;
    bool isInExpression(FacePart part) const;
    bool isEditable(FacePart part) const;
    void wear(FacePart part, const FaceItem& row);
    void wearAgain(const CartEntry& entry);
    void putBack(const CartEntry& entry, std::span<const CartEntry> ticked, const FaceLook& saved);
    void settle(const FaceLook& before);

    /// The catalogue's pictures and dyes that show on a look, priced or not.
    std::vector<CartEntry> shownOn(const FaceLook& look) const;
    std::optional<CartEntry> dyeOf(const FaceLook& look, FacePart part) const;

    FaceLook& look_;
    FaceCart& cart_;
    const std::vector<PaletteColor>& palette_;
    FaceSex sex_;
    std::set<FacePart> hiddenInPreview_;
};

}  // namespace moonharbor
