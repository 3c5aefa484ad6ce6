/*
 * Edits a look slot by slot and keeps linked slots in step: putting on or taking off a picture
 * carries its companion along, and a colour set on a leader also reaches the slots that follow it,
 * worn or not.
 */
#include "config/FaceLook.h"

#include "config/FaceItemConfig.h"

namespace moonharbor {

void FaceLook::wear(FacePart part, std::string_view picture) {
    const FaceRes res = findRes(part, picture);
    const FacePart colorOwner = colorLeaderOf(part).value_or(part);
    (*this)[part] = {std::string(picture), res.x, res.y, (*this)[colorOwner].co, res.cc};

    if (const auto companion = companionOf(part)) {
        const std::string name = companionPicture(*companion, picture);
        // Without a matching variant the previous companion is cleared, or the old hair's shadow
        // would stay under the new hair; the empty slot still takes the face colour.
        if (FaceItemConfig::findVariant(*companion, name)) {
            wear(*companion, name);
        } else {
            (*this)[*companion] = {.n = {}, .co = (*this)[FacePart::Face].co, .cc = true};
        }
    }
}

void FaceLook::takeOff(FacePart part) {
    FaceSlot& slot = (*this)[part];
    // Position and tint flag are reset for every part, but only an expression loses its colour as
    // well.
    slot = {.n = {}, .co = part == FacePart::Expression ? std::nullopt : slot.co};
    if (const auto companion = companionOf(part)) takeOff(*companion);
}

void FaceLook::dye(FacePart part, Rgb colour) {
    // The first skin is stored as 0, which colorOf turns back into kFirstSkin.
    if (part == FacePart::Face && colour == kFirstSkin) return setColor(part, 0);
    const int co = getColorInt(colour);
    setColor(part, co != 0 ? co : kStoredBlack);
}

void FaceLook::setColor(FacePart part, std::optional<int> co) {
    for (const FacePart other : itemNameBuffer) {
        if (other == part || colorLeaderOf(other) == part) (*this)[other].co = co;
    }
}

std::optional<Rgb> FaceLook::colorOf(FacePart part) const {
    if (const int co = (*this)[part].co.value_or(0); co != 0) return getRGB(co);
    if (part == FacePart::Face) return kFirstSkin;
    return std::nullopt;
}

}  // namespace moonharbor
