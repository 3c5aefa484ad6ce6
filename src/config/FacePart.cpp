/*
 * Translates between parts, their keys, their picture folders and picture files, and holds the
 * rules that tie one part to another. Names are resolved through a single table, so a picture name
 * such as "F.Hair_7" yields its part, its file path and, by its number, the companion's picture.
 */
#include "config/FacePart.h"

#include <algorithm>

#include <fmt/core.h>

namespace moonharbor {
namespace {

using enum FacePart;

struct PartNames {
    FacePart part;
    std::string_view key;
    // Given only where the folder has a dot that the key lacks; otherwise the folder equals the
    // key.
    std::string_view folder = key;
};

constexpr PartNames kNames[] = {
    {Bubble, "Bubble"},
    {Pose, "Pose"},
    {Hat, "Hat"},
    {Glasses, "Glasses"},
    {FHair, "FHair", "F.Hair"},
    {Clothes, "Clothes"},
    {FOrnament, "FOrnament", "F.Ornament"},
    {EBrow, "EBrow", "E.Brow"},
    {Eye, "Eye"},
    {Nose, "Nose"},
    {Beard, "Beard"},
    {Mouth, "Mouth"},
    {Nevus, "Nevus"},
    {EShadow, "EShadow", "E.Shadow"},
    {Expression, "Expression"},
    {Shadow, "Shadow"},
    {Face, "Face"},
    {Ear, "Ear"},
    {Body, "Body"},
    {BHair, "BHair", "B.Hair"},
    {BOrnament, "BOrnament", "B.Ornament"},
    {Bg, "Bg"},
    {Discolour, "Discolour"},
    {Character, "Character"},
};

const PartNames& namesOf(FacePart part) {
    // The result is dereferenced unchecked, so each enumerator needs a row in kNames.
    return *std::ranges::find(kNames, part, &PartNames::part);
}

}  // namespace

std::string_view partKey(FacePart part) {
    return namesOf(part).key;
}

std::string_view itemRename(FacePart part) {
    return namesOf(part).folder;
}

std::optional<FacePart> removeDot(std::string_view folder) {
    for (const PartNames& names : kNames) {
        if (folder == names.folder || folder == names.key) return names.part;
    }
    return std::nullopt;
}

std::optional<FacePart> partOfPicture(std::string_view picture) {
    // Only the text before the last underscore is looked up; what follows is not checked, so
    // "Hat_" still gives Hat.
    const auto underscore = picture.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    return removeDot(picture.substr(0, underscore));
}

std::optional<std::string> pictureFile(FacePart part, std::string_view picture) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the embedded null character in the set; a plain C string would end
    // before it. Single dots must pass, since names like "F.Hair_40" contain one.
    const bool leavesFolder = picture.find_first_of("/\\\0"sv) != std::string_view::npos ||
                              picture.find("..") != std::string_view::npos;
    if (picture.empty() || leavesFolder) return std::nullopt;
    return fmt::format("res/face/diy/{}/{}.png", itemRename(part), picture);
}

std::optional<FacePart> companionOf(FacePart part) {
    if (part == FHair) return Shadow;
    if (part == Eye) return EShadow;
    return std::nullopt;
}

std::string companionPicture(FacePart companion, std::string_view picture) {
    // Without an underscore, `npos + 1` wraps to 0 and the whole name is used as the number.
    return fmt::format("{}_{}", itemRename(companion), picture.substr(picture.rfind('_') + 1));
}

// Leaders have no leader themselves, so one lookup is enough and FaceLook::setColor needs no
// recursion.
std::optional<FacePart> colorLeaderOf(FacePart part) {
    if (part == BHair) return FHair;
    if (isInTable(part, kSkinParts)) return Face;
    return std::nullopt;
}

bool canRemove(FacePart part) {
    return isInTable(part, std::array{Bubble, FHair, Pose, Hat, Glasses, FOrnament, EBrow, Nose, Beard, Mouth,
                                      Nevus, Expression, BHair, BOrnament, Character});
}

bool notInChangeColorPop(FacePart part) {
    // Narrower than the parts with a colour leader: Body, Shadow and EShadow follow the face too,
    // yet give true.
    return !isInTable(part, std::array{Nose, BHair, Ear, Pose, Mouth});
}

}  // namespace moonharbor
