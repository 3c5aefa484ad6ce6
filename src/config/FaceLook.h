// A player's look: what each part wears, where, and in which colour.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/FacePalette.h"
#include "config/FacePart.h"

namespace moonharbor {

/// The side of the square that an avatar is drawn on. Its origin is its centre, and y grows upward.
inline constexpr float kFaceCanvas = 640;

struct FaceSlot {
    std::string n;  // the picture's name; empty when the part is not worn
    // The picture's centre on the canvas. A look saved before its part was moved may give none: that part
    // is drawn at 0, and moves from its picture's home.
    std::optional<float> x;
    std::optional<float> y;
    std::optional<int> co;  // the colour integer, kept while the part is taken off; 0 is "no colour"
    bool cc = false;        // whether the picture is tinted with the colour

    bool isWorn() const { return !n.empty(); }

    friend bool operator==(const FaceSlot&, const FaceSlot&) = default;
};

class FaceLook {
public:
    /// Every part that has a slot, in the order in which a look travels.
    static constexpr auto kSlotParts = [] {
        std::array<FacePart, itemNameBuffer.size() + 1> parts{};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            parts[i] = i < itemNameBuffer.size() ? itemNameBuffer[i] : FacePart::Character;
        }
        return parts;
    }();

    FaceSlot& operator[](FacePart part) { return slots_[indexOf(part)]; }
    const FaceSlot& operator[](FacePart part) const { return slots_[indexOf(part)]; }

    /// Puts the picture on at its home position, in the colour that the part has or follows, together with
    /// its companion when the wardrobe has one.
    void wear(FacePart part, std::string_view picture);

    /// Takes the part and its companion off; both keep their colour.
    void takeOff(FacePart part);

    /// Colours the part and the parts that follow it.
    void dye(FacePart part, Rgb colour);
    void setColor(FacePart part, std::optional<int> co);

    /// The colour that the part was dyed in; for an untinted face, the first skin colour.
    std::optional<Rgb> colorOf(FacePart part) const;

    friend bool operator==(const FaceLook&, const FaceLook&) = default;

private:
    static constexpr std::size_t indexOf(FacePart part) {
        return part == FacePart::Character ? itemNameBuffer.size() : static_cast<std::size_t>(part) - 1;
    }

    std::array<FaceSlot, kSlotParts.size()> slots_;
};

}  // namespace moonharbor
