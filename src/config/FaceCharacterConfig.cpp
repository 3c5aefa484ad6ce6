/*
 * Holds twenty ready-made faces as compile-time tables and finds them by name, and their slots by
 * part. Each kCharacter array lists one face's slots: a part, an item name, an offset and
 * sometimes a colour. kPresets joins every array to a name and a sex, and the functions below hand
 * out views of these constants or pointers into them. Slots differ in number and order: the first
 * is Body in kCharacter1 but BOrnament in kCharacter2. Faces 7 and 19 have an Expression and no
 * Eye, EShadow, EBrow, Nose or Mouth, so a reader must expect missing parts.
 */
#include "config/FaceCharacterConfig.h"

#include <algorithm>

#include "config/FacePalette.h"

namespace moonharbor {
namespace {

using enum FacePart;
using enum FaceSex;

// 月夜女巫
constexpr FacePresetSlot kCharacter1[] = {
    {Body, "Body_1", 0, -276},
    {Face, "Face_3", 0, -38},
    {Ear, "Ear_3", -166, -119},
    {Eye, "Eye_199", -105.476f, -71.2857f},
    {EShadow, "E.Shadow_199", -70.4762f, -20.2857f},
    {EBrow, "E.Brow_8", -92, -9.14285f},
    {Nose, "Nose_34", -5, -138.905f},
    {Mouth, "Mouth_183", 0, -192.905f},
    {FHair, "F.Hair_40", 0, 75, 3355443},
    {Shadow, "Shadow_40", 0, 38},
    {Hat, "Hat_220", 0, 136},
    {Clothes, "Clothes_532", 0, -265},
};

// 金翼天使
constexpr FacePresetSlot kCharacter2[] = {
    {BOrnament, "B.Ornament_1", 0, -190},
    {BHair, "B.Hair_6", 0, -70, getColorInt({255, 204, 0})},
    {Body, "Body_3", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_1", 0, -38},
    {Shadow, "Shadow_10", 0, 38},
    {EShadow, "E.Shadow_2", -70, -20},
    {Mouth, "Mouth_2", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_2", -105, -71},
    {EBrow, "E.Brow_8", -92, -9, getColorInt({255, 204, 0})},
    {Clothes, "Clothes_11", 0, -265, getColorInt({255, 255, 255})},
    {FHair, "F.Hair_10", 0, 75, getColorInt({255, 204, 0})},
};

// 小红帽
constexpr FacePresetSlot kCharacter3[] = {
    {BHair, "B.Hair_5", 0, -195, getColorInt({178, 112, 64})},
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_1", 0, -38},
    {Shadow, "Shadow_3", 0, 38},
    {EShadow, "E.Shadow_3", -70, -20},
    {Mouth, "Mouth_1", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_3", -105, -71},
    {EBrow, "E.Brow_1", -92, -9, getColorInt({178, 112, 64})},
    {Clothes, "Clothes_15", 0, -265},
    {FHair, "F.Hair_3", 0, 75, getColorInt({178, 112, 64})},
    {Hat, "Hat_5", 0, 180},
};

// 海港学妹
constexpr FacePresetSlot kCharacter4[] = {
    {BHair, "B.Hair_4", 175, 35, getColorInt({77, 25, 1})},
    {Body, "Body_5", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_2", 0, -38},
    {Shadow, "Shadow_7", 0, 38},
    {EShadow, "E.Shadow_3", -70, -20},
    {Mouth, "Mouth_2", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_3", -105, -71},
    {EBrow, "E.Brow_1", -92, -9, getColorInt({77, 25, 1})},
    {Clothes, "Clothes_4", 0, -265, getColorInt({140, 200, 255})},
    {FHair, "F.Hair_7", 0, 75, getColorInt({77, 25, 1})},
};

// 花间精灵
constexpr FacePresetSlot kCharacter5[] = {
    {BHair, "B.Hair_6", 0, -70, getColorInt({150, 230, 190})},
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_4", -166, -119},
    {Face, "Face_3", 0, -38},
    {Shadow, "Shadow_14", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_1", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_12", -105, -71},
    {EBrow, "E.Brow_8", -92, -9, getColorInt({150, 230, 190})},
    {Clothes, "Clothes_9", 0, -265, getColorInt({255, 220, 230})},
    {FHair, "F.Hair_14", 0, 75, getColorInt({150, 230, 190})},
    {Hat, "Hat_8", 0, 180},
};

// 团子姑娘
constexpr FacePresetSlot kCharacter6[] = {
    {Body, "Body_2", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_5", 0, -38},
    {Shadow, "Shadow_11", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Nevus, "Nevus_4", 0, -80},
    {Mouth, "Mouth_3", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_4", -105, -71},
    {EBrow, "E.Brow_5", -92, -9, getColorInt({51, 51, 51})},
    {Clothes, "Clothes_9", 0, -265, getColorInt({255, 96, 96})},
    {FHair, "F.Hair_11", 0, 75, getColorInt({51, 51, 51})},
};

// 元气偶像
constexpr FacePresetSlot kCharacter7[] = {
    {BOrnament, "B.Ornament_5", 0, 20},
    {BHair, "B.Hair_3", 0, -55, getColorInt({255, 136, 181})},
    {Body, "Body_3", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_1", 0, -38},
    {Shadow, "Shadow_10", 0, 38},
    {Expression, "Expression_1", 0, -80},
    {Clothes, "Clothes_4", 0, -265, getColorInt({189, 125, 255})},
    {FHair, "F.Hair_10", 0, 75, getColorInt({255, 136, 181})},
};

// 星语预言家
constexpr FacePresetSlot kCharacter8[] = {
    {BHair, "B.Hair_1", 0, -70, getColorInt({232, 232, 232})},
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_3", 0, -38},
    {Shadow, "Shadow_4", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_183", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_8", -105, -71},
    {EBrow, "E.Brow_8", -92, -9, getColorInt({232, 232, 232})},
    {Clothes, "Clothes_532", 0, -265},
    {FHair, "F.Hair_4", 0, 75, getColorInt({232, 232, 232})},
    {Hat, "Hat_4", 0, 180},
};

// 小画家
constexpr FacePresetSlot kCharacter9[] = {
    {BHair, "B.Hair_2", 0, -10, getColorInt({255, 162, 0})},
    {Body, "Body_5", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_1", 0, -38},
    {Shadow, "Shadow_9", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Nevus, "Nevus_3", 0, -80},
    {Mouth, "Mouth_8", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_1", -105, -71},
    {EBrow, "E.Brow_1", -92, -9, getColorInt({255, 162, 0})},
    {Clothes, "Clothes_7", 0, -265, getColorInt({130, 200, 240})},
    {FHair, "F.Hair_9", 0, 75, getColorInt({255, 162, 0})},
    {Hat, "Hat_10", 0, 180},
};

// 白狼少女
constexpr FacePresetSlot kCharacter10[] = {
    {BOrnament, "B.Ornament_4", 220, -200},
    {BHair, "B.Hair_1", 0, -70, getColorInt({232, 232, 232})},
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_3", 0, -38},
    {Shadow, "Shadow_40", 0, 38},
    {EShadow, "E.Shadow_9", -70, -20},
    {Mouth, "Mouth_9", 0, -193},
    {Nose, "Nose_1", -5, -139},
    {Eye, "Eye_9", -105, -71},
    {EBrow, "E.Brow_5", -92, -9, getColorInt({232, 232, 232})},
    {Clothes, "Clothes_2", 0, -265, getColorInt({255, 146, 190})},
    {FHair, "F.Hair_40", 0, 75, getColorInt({232, 232, 232})},
    {Hat, "Hat_3", 0, 180},
};

// 月下狼人
constexpr FacePresetSlot kCharacter11[] = {
    {BOrnament, "B.Ornament_4", 220, -200},
    {BHair, "B.Hair_8", 0, -105, getColorInt({150, 146, 180})},
    {Body, "Body_2", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_6", 0, -38},
    {Shadow, "Shadow_2", 0, 38},
    {EShadow, "E.Shadow_9", -70, -20},
    {Mouth, "Mouth_9", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_9", -105, -71},
    {EBrow, "E.Brow_3", -92, -9, getColorInt({150, 146, 180})},
    {Clothes, "Clothes_2", 0, -265, getColorInt({90, 90, 130})},
    {FHair, "F.Hair_2", 0, 75, getColorInt({150, 146, 180})},
    {Hat, "Hat_3", 0, 180},
};

// 森林猎人
constexpr FacePresetSlot kCharacter12[] = {
    {BOrnament, "B.Ornament_6", -190, -200},
    {Body, "Body_3", 0, -276, getColorInt({228, 187, 130})},
    {Ear, "Ear_1", -166, -119, getColorInt({228, 187, 130})},
    {Face, "Face_4", 0, -38, getColorInt({228, 187, 130})},
    {Shadow, "Shadow_1", 0, 38, getColorInt({228, 187, 130})},
    {EShadow, "E.Shadow_1", -70, -20, getColorInt({228, 187, 130})},
    {Mouth, "Mouth_7", 0, -193},
    {Nose, "Nose_2", -5, -139, getColorInt({228, 187, 130})},
    {Eye, "Eye_7", -105, -71},
    {EBrow, "E.Brow_6", -92, -9, getColorInt({178, 112, 64})},
    {Clothes, "Clothes_13", 0, -265},
    {FHair, "F.Hair_1", 0, 75, getColorInt({178, 112, 64})},
    {Hat, "Hat_7", 0, 180},
};

// 王城守卫
constexpr FacePresetSlot kCharacter13[] = {
    {Body, "Body_1", 0, -276},         {Ear, "Ear_1", -166, -119},
    {Face, "Face_6", 0, -38},          {Shadow, "Shadow_8", 0, 38},
    {EShadow, "E.Shadow_2", -70, -20}, {Nevus, "Nevus_5", 0, -80},
    {Mouth, "Mouth_1", 0, -193},       {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_2", -105, -71},         {EBrow, "E.Brow_3", -92, -9, getColorInt({255, 214, 110})},
    {Clothes, "Clothes_14", 0, -265},  {FHair, "F.Hair_8", 0, 75, getColorInt({255, 214, 110})},
};

// 老船长
constexpr FacePresetSlot kCharacter14[] = {
    {Body, "Body_5", 0, -276, getColorInt({228, 187, 130})},
    {Ear, "Ear_1", -166, -119, getColorInt({228, 187, 130})},
    {Face, "Face_4", 0, -38, getColorInt({228, 187, 130})},
    {Shadow, "Shadow_6", 0, 38, getColorInt({228, 187, 130})},
    {EShadow, "E.Shadow_1", -70, -20, getColorInt({228, 187, 130})},
    {Mouth, "Mouth_1", 0, -193},
    {Beard, "Beard_32", 0, -150},
    {Nose, "Nose_2", -5, -139, getColorInt({228, 187, 130})},
    {Eye, "Eye_5", -105, -71},
    {EBrow, "E.Brow_6", -92, -9, getColorInt({232, 232, 232})},
    {Clothes, "Clothes_5", 0, -265, getColorInt({255, 255, 255})},
    {FHair, "F.Hair_6", 0, 75, getColorInt({232, 232, 232})},
    {Hat, "Hat_9", 0, 180},
};

// 棒球少年
constexpr FacePresetSlot kCharacter15[] = {
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_1", 0, -38},
    {Shadow, "Shadow_1", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_4", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_1", -105, -71},
    {EBrow, "E.Brow_2", -92, -9, getColorInt({77, 25, 1})},
    {FOrnament, "F.Ornament_1", 0, -135},
    {Clothes, "Clothes_12", 0, -265, getColorInt({255, 110, 110})},
    {FHair, "F.Hair_1", 0, 75, getColorInt({77, 25, 1})},
    {Hat, "Hat_1", 0, 180},
};

// 暗夜伯爵
constexpr FacePresetSlot kCharacter16[] = {
    {BOrnament, "B.Ornament_2", 0, -180},
    {Body, "Body_2", 0, -276},
    {Ear, "Ear_4", -166, -119},
    {Face, "Face_3", 0, -38},
    {Shadow, "Shadow_13", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_9", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_7", -105, -71},
    {EBrow, "E.Brow_7", -92, -9, getColorInt({232, 232, 232})},
    {Clothes, "Clothes_8", 0, -265, getColorInt({200, 60, 90})},
    {FHair, "F.Hair_13", 0, 75, getColorInt({232, 232, 232})},
    {Glasses, "Glasses_5", 0, -90},
};

// 白衣书生
constexpr FacePresetSlot kCharacter17[] = {
    {BHair, "B.Hair_7", 0, 240, getColorInt({51, 51, 51})},
    {Body, "Body_3", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_2", 0, -38},
    {Shadow, "Shadow_4", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_1", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_10", -105, -71},
    {EBrow, "E.Brow_1", -92, -9, getColorInt({51, 51, 51})},
    {Clothes, "Clothes_9", 0, -265, getColorInt({200, 235, 255})},
    {FHair, "F.Hair_4", 0, 75, getColorInt({51, 51, 51})},
};

// 摇滚主唱
constexpr FacePresetSlot kCharacter18[] = {
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_6", -166, -119},
    {Face, "Face_6", 0, -38},
    {Shadow, "Shadow_2", 0, 38},
    {EShadow, "E.Shadow_1", -70, -20},
    {Mouth, "Mouth_11", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_7", -105, -71},
    {EBrow, "E.Brow_3", -92, -9, getColorInt({236, 59, 59})},
    {Clothes, "Clothes_12", 0, -265, getColorInt({110, 110, 120})},
    {FHair, "F.Hair_2", 0, 75, getColorInt({236, 59, 59})},
    {Glasses, "Glasses_3", 0, -90},
    {Pose, "Pose_8", 170, -235},
};

// 村口侦探
constexpr FacePresetSlot kCharacter19[] = {
    {Body, "Body_5", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_2", 0, -38},
    {Shadow, "Shadow_5", 0, 38},
    {Expression, "Expression_7", 0, -80},
    {Clothes, "Clothes_10", 0, -265, getColorInt({200, 170, 112})},
    {FHair, "F.Hair_5", 0, 75, getColorInt({178, 112, 64})},
    {Glasses, "Glasses_1", 0, -90},
};

// 魔术师
constexpr FacePresetSlot kCharacter20[] = {
    {BOrnament, "B.Ornament_5", 0, 20},
    {Body, "Body_1", 0, -276},
    {Ear, "Ear_1", -166, -119},
    {Face, "Face_3", 0, -38},
    {Shadow, "Shadow_12", 0, 38},
    {EShadow, "E.Shadow_6", -70, -20},
    {Mouth, "Mouth_7", 0, -193},
    {Nose, "Nose_2", -5, -139},
    {Eye, "Eye_6", -105, -71},
    {EBrow, "E.Brow_7", -92, -9, getColorInt({129, 110, 252})},
    {Clothes, "Clothes_8", 0, -265, getColorInt({120, 110, 190})},
    {FHair, "F.Hair_12", 0, 75, getColorInt({129, 110, 252})},
    {Pose, "Pose_19", 170, -235},
};

// A new face needs a slot array above and a row here, since both lookups go through this table.
// Its name must end in one character more than callers ask for, as getCharacterData() drops the
// last. Colours within a face belong together: a colour on BHair or EBrow equals the one on FHair,
// and faces 12 and 14 repeat {228, 187, 130} on Body, Ear, Face, Shadow, EShadow and Nose, so
// change them as a group. The ten Female rows come before the ten Male ones.
constexpr FacePreset kPresets[] = {
    {"Character_1s", Female, kCharacter1}, {"Character_2s", Female, kCharacter2},
    {"Character_3s", Female, kCharacter3}, {"Character_4s", Female, kCharacter4},
    {"Character_5s", Female, kCharacter5}, {"Character_6s", Female, kCharacter6},
    {"Character_7s", Female, kCharacter7}, {"Character_8s", Female, kCharacter8},
    {"Character_9s", Female, kCharacter9}, {"Character_10s", Female, kCharacter10},
    {"Character_11s", Male, kCharacter11}, {"Character_12s", Male, kCharacter12},
    {"Character_13s", Male, kCharacter13}, {"Character_14s", Male, kCharacter14},
    {"Character_15s", Male, kCharacter15}, {"Character_16s", Male, kCharacter16},
    {"Character_17s", Male, kCharacter17}, {"Character_18s", Male, kCharacter18},
    {"Character_19s", Male, kCharacter19}, {"Character_20s", Male, kCharacter20},
};

}  // namespace

// Searches this face's slots from the front and returns a pointer into the constant array, not a
// copy, so the caller must not free it and may hold it for the whole run when the face comes from
// kPresets. For Character_1s, asking for Hat passes ten slots and returns the eleventh, at (0,
// 136). Character_2s has no Hat slot, so the same question gives null there, and callers have to
// test for that before reading an offset or a colour.
const FacePresetSlot* FacePreset::find(FacePart part) const {
    // The last argument is a projection: it takes `part` out of each slot, and that is compared
    // with the part asked for. The first match wins, so if a face listed a part twice, the second
    // slot would never be found here. The arrays above list a part at most once per face.
    const auto slot = std::ranges::find(slots, part, &FacePresetSlot::part);
    // The end must be ruled out first, since dereferencing it is undefined. `&*slot` then turns
    // the iterator into a plain pointer, which works whatever type of iterator `slots` has.
    return slot != slots.end() ? &*slot : nullptr;
}

// Gives a view of the table without copying it; the constants last as long as the program, so the
// span can be kept. Positions follow the rows of kPresets: 0 to 9 are Female and 10 to 19 are
// Male. Inserting a row in the middle shifts the positions of those after it, so a caller that
// needs a lasting key should use the name.
std::span<const FacePreset> FaceCharacterConfig::presets() {
    return kPresets;
}

// Finds a face by its name without the final character: "Character_1" gives the row
// "Character_1s". The full "Character_1s" finds nothing, because it is compared with "Character_1"
// and the other shortened names. The search takes the rows in turn, which is cheap for twenty of
// them, and would return the first if two names became equal once shortened.
const FacePreset* getCharacterData(std::string_view name) {
    // The loop variable has to be a reference: its address is returned, and that of a copy would
    // dangle as soon as the function ended.
    for (const FacePreset& preset : kPresets) {
        // The shortened name must match as a whole, not just at its start, so "Character_1" does
        // not pick "Character_10s", which shortens to "Character_10". Names in the table must not
        // be empty: size() - 1 would wrap round to a huge length, substr would return the empty
        // text, and the row would answer to an empty name.
        if (preset.n.substr(0, preset.n.size() - 1) == name) return &preset;
    }
    // Reached for an unknown name and for an empty one, as every name in the table keeps some text
    // when shortened. Callers have to test for null before using the face.
    return nullptr;
}

}  // namespace moonharbor
