// What a look shows: the one statement of the drawing rules, shared by everything that paints an avatar.
#pragma once

#include <string>
#include <vector>

#include "config/FaceCharacterConfig.h"
#include "config/FaceLook.h"

namespace moonharbor {

struct FaceLayer {
    FacePart part;
    std::string file;
    float x = 0;  // the picture's centre on the canvas
    float y = 0;
    Rgb tint;
    bool mirrored = false;
    bool ofPreset = false;
};

/// The pictures to draw, bottom first. A file may still be missing; a name that is unsafe is left out.
std::vector<FaceLayer> layersOf(const FaceLook& look);

/// Null when the look wears none, or one that the table does not hold.
const FacePreset* presetOf(const FaceLook& look);

/// Whether a preset or an expression keeps the look's own part from showing.
bool isCovered(const FaceLook& look, FacePart part);

/// Gives the own back hair and pose the hair and skin colours of the worn preset, if there is one.
void adoptPresetColors(FaceLook& look);

}  // namespace moonharbor
