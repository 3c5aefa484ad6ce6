/*
 * Turns a look into the list of pictures to draw. layersOf goes through itemNameBuffer from back
 * to front and takes each part from the preset if it has a slot for it, otherwise from the look
 * unless isCovered rules it out. It works on a copy, so the preset's colours never reach the
 * caller's look.
 */
#include "config/FaceLayers.h"

namespace moonharbor {
namespace {

void addLayers(std::vector<FaceLayer>& layers, FacePart part, const FaceSlot& slot, bool ofPreset) {
    auto file = pictureFile(part, slot.n);
    if (!file) return;

    // Colour 0 counts as no colour and leaves the default Rgb, as does an untinted slot.
    const int co = slot.cc ? slot.co.value_or(0) : 0;
    FaceLayer layer{
        part,  std::move(*file), slot.x.value_or(0), slot.y.value_or(0), co != 0 ? getRGB(co) : Rgb{},
        false, ofPreset};
    layers.push_back(layer);
    // The first layer was pushed as a copy, so this one can be reused: x -92 becomes 92.
    if (isInTable(part, itemNameBuffer2)) {
        layer.x = -layer.x;
        layer.mirrored = true;
        layers.push_back(std::move(layer));
    }
}

}  // namespace

std::vector<FaceLayer> layersOf(const FaceLook& look) {
    const FacePreset* preset = presetOf(look);
    FaceLook own = look;
    adoptPresetColors(own);

    std::vector<FaceLayer> layers;
    for (auto part = itemNameBuffer.rbegin(); part != itemNameBuffer.rend(); ++part) {
        if (const FacePresetSlot* slot = preset ? preset->find(*part) : nullptr) {
            addLayers(layers, *part, {std::string(slot->n), slot->x, slot->y, slot->co, true}, true);
        } else if (!isCovered(own, *part)) {
            addLayers(layers, *part, own[*part], false);
        }
    }
    return layers;
}

const FacePreset* presetOf(const FaceLook& look) {
    return getCharacterData(look[FacePart::Character].n);
}

bool isCovered(const FaceLook& look, FacePart part) {
    const FacePreset* preset = presetOf(look);
    if (preset && (preset->find(part) || part == FacePart::Expression)) return true;
    // An expression, worn or from the preset, replaces the facial features.
    return isInTable(part, kFacialFeatures) &&
           (look[FacePart::Expression].isWorn() || (preset && preset->find(FacePart::Expression)));
}

void adoptPresetColors(FaceLook& look) {
    const FacePreset* preset = presetOf(look);
    if (!preset) return;

    const auto colorOf = [preset](FacePart part) {
        const FacePresetSlot* slot = preset->find(part);
        return slot ? slot->co : std::nullopt;
    };
    if (FaceSlot& hair = look[FacePart::BHair]; hair.isWorn() && colorOf(FacePart::FHair)) {
        hair.co = colorOf(FacePart::FHair);
    }
    if (FaceSlot& pose = look[FacePart::Pose]; pose.isWorn()) {
        // The pose follows the preset's face, or the first skin if that has no colour.
        pose.co = colorOf(FacePart::Face).value_or(getColorInt(kFirstSkin));
    }
}

}  // namespace moonharbor
