/*
 * Sets up a cell once, in its constructor, from an optional row and an optional colour. The colour
 * decides the drop and the badge, and the row decides the ribbon and the price line, so a colour
 * without a row still gets its drop, but no ribbon and an empty price line.
 */
#include "modules/face/ui/FaceTaggedCell.h"

namespace moonharbor {
namespace {

using enum FacePart;
using Tag = FaceItem::Tag;

constexpr Rect kPictureArea{0, 0, 212, 168};

constexpr std::pair<Tag, std::string_view> kRibbons[] = {{Tag::Value, "overflowTag"},
                                                         {Tag::Discount, "hotTag"},
                                                         {Tag::New, "newTag"},
                                                         {Tag::Event, "activityTag"}};

constexpr std::pair<FacePart, std::string_view> kBadges[] = {{Face, "colorFace"},
                                                             {FHair, "colorFHair"},
                                                             {EBrow, "colorEBrow"},
                                                             {Clothes, "colorClothes"},
                                                             {Bg, "colorBg"}};

}  // namespace

FaceTaggedCell::FaceTaggedCell(const FaceItem* row, const std::optional<PaletteColor>& colour, bool owned)
    : FaceCell("res/face/FaceItemSkin", "res/face/FaceItem.plist") {
    showInBar("nothing", false);
    showInBar("nothingText", false);
    showInBar("water", colour.has_value());
    // A colour takes precedence over the thumbnail: for a swatch, the row supplies only the tag
    // and the price.
    if (colour) {
        child<DisplayObject>("itemBar.water")
            .node()
            .setColor({colour->rgb.red, colour->rgb.green, colour->rgb.blue});
    } else if (row) {
        showThumbnail(*row, kPictureArea);
    }
    showTag(row ? row->tag : Tag::None, colour ? std::optional(colour->categoryID) : std::nullopt);
    showPrice(row, owned);
}

void FaceTaggedCell::showTag(Tag tag, std::optional<int> colourCategory) {
    // Tag::None is not in the table, so it hides all four ribbons.
    for (const auto& [ribbonTag, ribbon] : kRibbons) {
        child<DisplayObject>(ribbon).setVisible(ribbonTag == tag);
    }
    // A colour whose category belongs to none of the five parts gets no badge.
    for (const auto& [part, badge] : kBadges) {
        showInBar(badge, categoryCode(part) == colourCategory);
    }
}

}  // namespace moonharbor
