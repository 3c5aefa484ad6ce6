// The presets: whole outfits that are worn over a look's own parts.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "config/FacePart.h"

namespace moonharbor {

struct FacePresetSlot {
    FacePart part;
    std::string_view n;
    float x = 0;
    float y = 0;
    std::optional<int> co{};  // a slot with a colour is drawn tinted
};

struct FacePreset {
    std::string_view n;  // the name that a look wears it by, followed by "s"
    FaceSex sx = FaceSex::Any;
    std::span<const FacePresetSlot> slots;

    /// Null for a part that the preset leaves to the look.
    const FacePresetSlot* find(FacePart part) const;
};

namespace FaceCharacterConfig {

std::span<const FacePreset> presets();

}  // namespace FaceCharacterConfig

/// The preset that a look's `Character` slot, or a catalogue row's `pic`, names: "Character_1".
const FacePreset* getCharacterData(std::string_view name);

}  // namespace moonharbor
