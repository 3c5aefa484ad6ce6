// The part attributes: what the editor may do with each part, and where each picture belongs on the canvas.
#pragma once

#include <span>
#include <string_view>

#include "config/FacePart.h"

namespace moonharbor {

/// Hides or shows another part in the editor's preview while a picture is selected.
struct FaceHideRule {
    FacePart part;
    bool hidden = true;
};

struct FaceVariant {
    std::string_view n;
    float x = 1;  // the picture's home position: the centre of the box that its art is drawn in
    float y = 1;
    FaceSex sx = FaceSex::Any;
    bool cm = true;  // takes a colour, when its part does
    bool pm = true;  // may be moved, when its part may
    std::span<const FaceHideRule> se{};
};

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): kept in its table's column order
struct FacePartAttributes {
    FacePart part;
    std::span<const FaceVariant> b;
    bool cl = false;  // the colour may be changed
    bool sp = false;  // may be moved sideways
    bool ud = false;  // may be moved up and down
    bool rm = false;  // may be taken off
    float rw = 0;     // the width and height of the range that it moves in, around its home position
    float rh = 0;
    float x = 1;  // the home position of a picture without a variant
    float y = 1;

    constexpr int z() const { return 23 - categoryCode(part); }
};

/// A picture's attributes merged with its part's.
struct FaceRes {
    float x = 1;
    float y = 1;
    bool cm = false;  // the player may change the colour
    bool cc = false;  // it is drawn tinted
    bool sp = false;
    bool ud = false;
    bool rm = false;
    float rw = 0;
    float rh = 0;
    std::span<const FaceHideRule> se{};
};

namespace FaceItemConfig {

/// One row for each drawn part.
std::span<const FacePartAttributes> parts();

const FacePartAttributes* findPart(FacePart part);
const FaceVariant* findVariant(FacePart part, std::string_view picture);

}  // namespace FaceItemConfig

/// A picture that the table does not hold gets its part's fallbacks.
FaceRes findRes(FacePart part, std::string_view picture);

}  // namespace moonharbor
