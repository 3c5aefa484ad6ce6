/*
 * Applies taps, nudges and colours to a look held by reference, and keeps the cart in step by
 * comparing what shows before and after. An edit that can change what shows copies the look first,
 * alters it, then hands the copy to `settle`, which withdraws entries gone from view and offers
 * those that came into it. `keepOnly` runs the same cycle once per unwanted entry, with `putBack`
 * as the edit. Parts under a preset or an expression keep their slots, so taking the cover off can
 * bring them back into the cart.
 */
#include "modules/face/FaceDresser.h"

#include <algorithm>

#include "config/FaceLooks.h"
#include "modules/face/FaceCatalogue.h"

namespace moonharbor {
namespace {

using enum FacePart;

/// Covered parts keep their picture and colour, but do not show them.
bool shows(const FaceLook& look, const CartEntry& entry) {
    const FacePart part = entry.part();
    if (isCovered(look, part)) return false;
    // An entry with a dye is matched by colour and one without by picture, so the two entries of
    // one part are judged separately.
    return entry.dye ? look.colorOf(part) == entry.dye->rgb : look[part].n == entry.item->pic;
}

void moveWithinRange(FaceLook& look, FacePart part, FaceDresser::Axis axis, float step) {
    FaceSlot& slot = look[part];
    if (!slot.isWorn()) return;

    const FaceRes res = findRes(part, slot.n);
    const bool alongX = axis == FaceDresser::Axis::X;
    const float home = alongX ? res.x : res.y;
    const float reach = (alongX ? res.rw : res.rh) / 2;
    std::optional<float>& position = alongX ? slot.x : slot.y;
    const float from = position.value_or(home);
    // The bounds stretch to include the start. With home 100, reach 10 and a start of 120, a step
    // of 5 stays at 120, while a step of -5 gives 115.
    position = std::clamp(from + step, std::min(from, home - reach), std::max(from, home + reach));
}

/// Copies a part's picture and place, with its companion's, and leaves the colours alone.
void copyPicture(FaceLook& look, const FaceLook& source, FacePart part) {
    // Read before the slot is overwritten, and from the part's colour leader where it has one.
    const std::optional<int> colour = look[colorLeaderOf(part).value_or(part)].co;
    look[part] = source[part];
    look[part].co = colour;
    if (const auto companion = companionOf(part)) copyPicture(look, source, *companion);
}

}  // namespace

FaceDresser::FaceDresser(FaceLook& look, FaceCart& cart, const std::vector<PaletteColor>& palette,
                         FaceSex sex)
    : look_(look), cart_(cart), palette_(palette), sex_(sex) {
    cart_.clear();
    // Must precede `shownOn`, which recognises dyes by the colours in the look.
    adoptPresetColors(look_);

    // What the look already wears counts as the player's, except for what is laid over it or beside a preset.
    const bool wearsPreset = presetOf(look_) != nullptr;
    for (const CartEntry& entry : shownOn(look_)) {
        const bool besidePreset =
            wearsPreset && isInTable(entry.part(), std::array{BHair, Pose, BOrnament, Beard, Glasses, Nevus});
        if (besidePreset || entry.part() == Expression) cart_.offer(entry);
    }
}

std::vector<FaceLayer> FaceDresser::previewLayers() const {
    auto layers = layersOf(look_);
    std::erase_if(layers, [this](const FaceLayer& layer) {
        // Mirrored layers and those of a preset stay, even when their part is in the hidden set.
        return hiddenInPreview_.contains(layer.part) && !layer.mirrored && !layer.ofPreset;
    });
    return layers;
}

bool FaceDresser::isTicked(FacePart part, const FaceItem* row) const {
    // A picture under a preset or an expression is not ticked even if it is the stored one, so
    // tapping it removes the cover and wears it.
    return row ? look_[part].n == row->pic && isEditable(part) : !look_[part].isWorn();
}

void FaceDresser::tap(FacePart part, const FaceItem* row) {
    const bool ticked = isTicked(part, row);
    // A ticked row goes on only if it may be taken off. A ticked blank cell stops here, with
    // nothing to remove.
    if (ticked && !(row && (canRemove(part) || findRes(part, row->pic).rm))) return select(part);

    const FaceLook before = look_;
    // Only a row lifts the preset; a blank cell empties the slot beneath it.
    if (row && (part == Expression || isInCharacter(part))) look_.takeOff(Character);
    if (row && !ticked) {
        wear(part, *row);
    } else {
        // Reached by the blank cell and by a second tap on a removable picture.
        look_.takeOff(part);
    }
    if (isInTable(part, kFacialFeatures)) look_.takeOff(Expression);
    settle(before);
    select(part);
}

void FaceDresser::select(FacePart part) {
    if (!isEditable(part)) return;
    // The hidden set builds up over calls: a part that this list does not mention keeps its state.
    for (const auto [other, hidden] : findRes(part, look_[part].n).se) {
        if (hidden) {
            hiddenInPreview_.insert(other);
        } else {
            hiddenInPreview_.erase(other);
        }
    }
}

FaceDresser::Tools FaceDresser::toolsFor(FacePart part) const {
    if (!isEditable(part)) return {};
    const FaceRes res = findRes(part, look_[part].n);
    return {res.cm && notInChangeColorPop(part), res.sp, res.ud};
}

void FaceDresser::moveX(FacePart part, Axis axis, float step) {
    moveWithinRange(look_, part, axis, step);
    // The shadow follows the eye but is clamped to its own range, so one may stop while the other
    // moves. Positions do not affect `shows`, so no `settle` is needed.
    if (part == Eye) moveWithinRange(look_, EShadow, axis, step);
}

void FaceDresser::changeColorX(FacePart part, const PaletteColor& colour) {
    const FaceLook before = look_;
    look_.dye(part, colour.rgb);
    settle(before);
}

void FaceDresser::keepOnly(std::span<const CartEntry> ticked, const FaceLook& saved) {
    for (const CartEntry& entry : ticked) {
        if (!shows(look_, entry)) wearAgain(entry);
    }

    // Each round leaves one more part with nothing to pay for, so this ends.
    for (;;) {
        const auto unwanted = std::ranges::find_if(
            cart_.entries(), [ticked](const CartEntry& entry) { return !isInTable(entry, ticked); });
        if (unwanted == cart_.entries().end()) return;

        // Copied, because `settle` and `withdraw` change the list that `unwanted` points into.
        const CartEntry entry = *unwanted;
        const FaceLook before = look_;
        if (cart_.needsPayment(*entry.item)) putBack(entry, ticked, saved);
        settle(before);
        // Needed for an entry that still shows, such as one with nothing to pay; otherwise the
        // next round would find it again.
        cart_.withdraw(entry);
    }
}

bool FaceDresser::isInCharacter(FacePart part) const {
    const FacePreset* preset = presetOf(look_);
    // A preset that brings an expression also claims the facial features, even those it does not
    // list.
    return preset && (preset->find(part) || (isInTable(part, kFacialFeatures) && preset->find(Expression)));
}

bool FaceDresser::isInExpression(FacePart part) const {
    return look_[Expression].isWorn() && isInTable(part, kFacialFeatures);
}

bool FaceDresser::isEditable(FacePart part) const {
    return look_[part].isWorn() && !isInCharacter(part) && !isInExpression(part);
}

void FaceDresser::wear(FacePart part, const FaceItem& row) {
    look_.wear(part, row.pic);
    hiddenInPreview_.erase(part);
}

void FaceDresser::wearAgain(const CartEntry& entry) {
    const FaceLook before = look_;
    const FacePart part = entry.part();
    // Both covers come off before the entry is worn, or it would stay out of sight.
    if (part == Expression || isInCharacter(part)) look_.takeOff(Character);
    if (isInExpression(part)) look_.takeOff(Expression);
    if (entry.dye) {
        look_.dye(part, entry.dye->rgb);
    } else {
        wear(part, *entry.item);
    }
    settle(before);
}

void FaceDresser::putBack(const CartEntry& entry, std::span<const CartEntry> ticked, const FaceLook& saved) {
    // The saved look can itself hold something unpaid, out of sight under a preset or an expression.
    const FacePart part = entry.part();
    if (entry.dye) {
        const auto savedDye = dyeOf(saved, part);
        const bool unpaid = savedDye && cart_.needsPayment(*savedDye->item);
        return look_.setColor(part, unpaid ? defaultLook(sex_)[part].co : saved[part].co);
    }

    // Copied first, because the check for covered ticked entries below reads the look as it would
    // then be.
    copyPicture(look_, saved, part);
    const FaceItem* savedRow = FaceConfig::findByPicture(saved[part].n);
    const bool unpaid = savedRow && cart_.needsPayment(*savedRow);
    const bool coversTicked = std::ranges::any_of(ticked, [this](const CartEntry& kept) {
        return isInTable(kept, cart_.entries()) && !shows(look_, kept);
    });
    if (!unpaid && !coversTicked) return;
    if (canRemove(part)) {
        look_.takeOff(part);
    } else {
        copyPicture(look_, defaultLook(sex_), part);
    }
}

void FaceDresser::settle(const FaceLook& before) {
    // Runs before `adoptPresetColors`, so whatever that call sets has the last word.
    if (presetOf(before)) {
        look_[BHair].co = look_[FHair].co;
        look_[Pose].co = look_[Face].co;
    }
    adoptPresetColors(look_);

    // Loops over a copy, since `withdraw` changes the cart's own list.
    for (const CartEntry& entry : std::vector(cart_.entries())) {
        if (!shows(look_, entry)) cart_.withdraw(entry);
    }
    for (const CartEntry& entry : shownOn(look_)) {
        // Things that already showed before the change are not offered, which keeps what was worn
        // at the start out of the cart.
        if (!shows(before, entry)) cart_.offer(entry);
    }
}

std::vector<CartEntry> FaceDresser::shownOn(const FaceLook& look) const {
    std::vector<CartEntry> entries;
    for (const FacePart part : FaceLook::kSlotParts) {
        if (isCovered(look, part)) continue;
        const FaceItem* row = FaceConfig::findByPicture(look[part].n);
        if (row && row->part() == part) entries.push_back({row});
        if (const auto dye = dyeOf(look, part)) entries.push_back(*dye);
    }
    return entries;
}

std::optional<CartEntry> FaceDresser::dyeOf(const FaceLook& look, FacePart part) const {
    for (const PaletteColor& colour : palette_) {
        if (colour.categoryID != categoryCode(part) || look.colorOf(part) != colour.rgb) continue;
        // A matching colour without a catalogue row does not end the search; a later palette entry
        // may have one.
        if (const FaceItem* row = dyeRowOf(colour)) return CartEntry{row, colour};
    }
    return std::nullopt;
}

}  // namespace moonharbor
