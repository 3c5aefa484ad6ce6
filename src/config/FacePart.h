// The parts that an avatar is layered from, and how their pictures are named and filed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moonharbor {

/// The value is the part's category code in the catalogue and, up to `Bg`, its depth: `Bubble` lies on top.
enum class FacePart : std::uint8_t {
    Bubble = 1,
    Pose,
    Hat,
    Glasses,
    FHair,
    Clothes,
    FOrnament,
    EBrow,
    Eye,
    Nose,
    Beard,
    Mouth,
    Nevus,
    EShadow,
    Expression,
    Shadow,
    Face,
    Ear,
    Body,
    BHair,
    BOrnament,
    Bg,
    Discolour,       // the dyes; a look has no slot for it
    Character = 25,  // names a preset that is worn over the other parts
};

/// Who may wear something. `Male` and `Female` have the values of a player's sex on the wire.
enum class FaceSex : std::uint8_t { Any, Male, Female };

constexpr int categoryCode(FacePart part) {
    return static_cast<int>(part);
}

/// The parts that are drawn, topmost first.
inline constexpr auto itemNameBuffer = [] {
    std::array<FacePart, categoryCode(FacePart::Bg)> parts{};
    for (int code = 0; FacePart & part : parts) {
        part = static_cast<FacePart>(++code);
    }
    return parts;
}();

/// The parts whose picture shows one side only, and is drawn a second time mirrored.
inline constexpr std::array itemNameBuffer2{FacePart::Eye, FacePart::EShadow, FacePart::Ear, FacePart::EBrow};

/// The parts that an expression stands in for.
inline constexpr std::array kFacialFeatures{FacePart::EBrow, FacePart::Eye, FacePart::Nose, FacePart::Mouth,
                                            FacePart::EShadow};

/// The parts that carry the colour of `Face`.
inline constexpr std::array kSkinParts{FacePart::Body,  FacePart::Ear,     FacePart::Shadow, FacePart::Nose,
                                       FacePart::Mouth, FacePart::EShadow, FacePart::Pose};

template <class T, class List>
constexpr bool isInTable(const T& value, const List& list) {
    for (const auto& element : list) {
        if (element == value) return true;
    }
    return false;
}

/// The part's key: "FHair".
std::string_view partKey(FacePart part);

/// The part's picture folder: "F.Hair".
std::string_view itemRename(FacePart part);

/// The part that a picture folder (or a key) stands for.
std::optional<FacePart> removeDot(std::string_view folder);

/// The part of "F.Hair_40"; none for a name without "_" or of an unknown folder.
std::optional<FacePart> partOfPicture(std::string_view picture);

/// The picture's file under the resource root. Names come from other players, so one that could lead out
/// of the part's folder has no file.
std::optional<std::string> pictureFile(FacePart part, std::string_view picture);

/// The part that comes and goes with this one: front hair brings its shadow, eyes their eye shadow.
std::optional<FacePart> companionOf(FacePart part);

/// The picture of the same number in the companion's folder: "Shadow_7" for "F.Hair_7".
std::string companionPicture(FacePart companion, std::string_view picture);

/// The part whose colour this one carries: `FHair` for the back hair, `Face` for the skin.
std::optional<FacePart> colorLeaderOf(FacePart part);

/// Whether the part may stay empty, which gives its category a blank cell.
bool canRemove(FacePart part);

/// False for the offered parts that follow another part's colour and so have no colour button.
bool notInChangeColorPop(FacePart part);

}  // namespace moonharbor
