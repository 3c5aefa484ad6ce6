/*
 * Holds where each known picture belongs, whether it takes a colour and how far it may move, and
 * answers lookups in that data. One array per part lists the part's pictures, kParts ties each
 * array to the switches and range of its part, and defaultConfig serves pictures that the arrays
 * do not list. findRes brings them together: it starts from the part's row, applies either the
 * matching variant or the part's fallback, and settles last whether the picture is drawn tinted.
 * The tables are constexpr with static storage, so the pointers and spans handed out stay valid
 * for the whole run.
 */
#include "config/FaceItemConfig.h"

#include <algorithm>

namespace moonharbor {
namespace {

using enum FacePart;
using enum FaceSex;

// A hat refers to this array through its se span, and findRes passes that span on without copying
// the rules. The array must therefore outlive each result, which its static storage ensures.
constexpr FaceHideRule kHidesBubble[] = {{Bubble, true}};
// Showing is a rule of its own: an empty se would say nothing about the bubble, while this one
// states hidden = false.
constexpr FaceHideRule kShowsBubble[] = {{Bubble, false}};

// The Bubble row in kParts has no cl, sp or ud, so findRes reports a fixed colour and place for
// these, although cm and pm default to true here.
constexpr FaceVariant kBubble[] = {
    {.n = "Bubble_1", .x = 190, .y = 124}, {.n = "Bubble_2", .x = 190, .y = 124},
    {.n = "Bubble_3", .x = 190, .y = 124}, {.n = "Bubble_4", .x = 190, .y = 124},
    {.n = "Bubble_5", .x = 190, .y = 124},
};

// Home positions differ between rows, and the range of 60 by 40 is centred on each one. Pose_2 can
// thus move from x 140 to 200 and y -255 to -215, Pose_14 from x 50 to 110 and y -270 to -230.
constexpr FaceVariant kPose[] = {
    {.n = "Pose_2", .x = 170, .y = -235},  {.n = "Pose_3", .x = 170, .y = -235},
    {.n = "Pose_4", .x = 170, .y = -235},  {.n = "Pose_5", .x = 170, .y = -235},
    {.n = "Pose_6", .x = 170, .y = -235},  {.n = "Pose_7", .x = 170, .y = -235},
    {.n = "Pose_8", .x = 170, .y = -235},  {.n = "Pose_9", .x = 170, .y = -235, .sx = Female},
    {.n = "Pose_10", .x = 0, .y = -235},   {.n = "Pose_11", .x = 170, .y = -235, .sx = Male},
    {.n = "Pose_12", .x = 0, .y = -235},   {.n = "Pose_13", .x = 170, .y = -235},
    {.n = "Pose_14", .x = 80, .y = -250},  {.n = "Pose_15", .x = 0, .y = -235},
    {.n = "Pose_19", .x = 170, .y = -235},
};

// A new hat needs an se entry as well as a position, or its result carries no rule for the bubble.
// Hat_220 is the one that hides it, and its home lies 44 units from the others, at 136 instead of
// 180.
constexpr FaceVariant kHat[] = {
    {.n = "Hat_1", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_2", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_3", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_4", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_5", .x = 0, .y = 180, .sx = Female, .se = kShowsBubble},
    {.n = "Hat_6", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_7", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_8", .x = 0, .y = 180, .sx = Female, .se = kShowsBubble},
    {.n = "Hat_9", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_10", .x = 0, .y = 180, .se = kShowsBubble},
    {.n = "Hat_220", .x = 0, .y = 136, .se = kHidesBubble},
};

constexpr FaceVariant kGlasses[] = {
    {.n = "Glasses_1", .x = 0, .y = -90}, {.n = "Glasses_2", .x = 0, .y = -90},
    {.n = "Glasses_3", .x = 0, .y = -90}, {.n = "Glasses_4", .x = 0, .y = -90},
    {.n = "Glasses_5", .x = 0, .y = -90}, {.n = "Glasses_6", .x = 0, .y = -90},
    {.n = "Glasses_7", .x = 0, .y = -90},
};

// A row without sx stays at FaceSex::Any. The lookups below ignore sx, so findRes resolves a
// Female or Male picture for whoever asks; filtering by it is left to the caller.
constexpr FaceVariant kFHair[] = {
    {.n = "F.Hair_1", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_2", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_3", .x = 0, .y = 75, .sx = Female},
    {.n = "F.Hair_4", .x = 0, .y = 75},
    {.n = "F.Hair_5", .x = 0, .y = 75},
    {.n = "F.Hair_6", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_7", .x = 0, .y = 75, .sx = Female},
    {.n = "F.Hair_8", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_9", .x = 0, .y = 75},
    {.n = "F.Hair_10", .x = 0, .y = 75, .sx = Female},
    {.n = "F.Hair_11", .x = 0, .y = 75, .sx = Female},
    {.n = "F.Hair_12", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_13", .x = 0, .y = 75, .sx = Male},
    {.n = "F.Hair_14", .x = 0, .y = 75, .sx = Female},
    {.n = "F.Hair_40", .x = 0, .y = 75, .sx = Female},
};

// The part allows a colour change, but the rows with cm = false opt out. Clothes is not among the
// parts that findRes always tints, so Clothes_13 ends with both cm and cc false, while Clothes_1
// gets both true.
constexpr FaceVariant kClothes[] = {
    {.n = "Clothes_1", .x = 0, .y = -265},
    {.n = "Clothes_2", .x = 0, .y = -265},
    {.n = "Clothes_3", .x = 0, .y = -265},
    {.n = "Clothes_4", .x = 0, .y = -265, .sx = Female},
    {.n = "Clothes_5", .x = 0, .y = -265},
    {.n = "Clothes_6", .x = 0, .y = -265},
    {.n = "Clothes_7", .x = 0, .y = -265},
    {.n = "Clothes_8", .x = 0, .y = -265, .sx = Male},
    {.n = "Clothes_9", .x = 0, .y = -265},
    {.n = "Clothes_10", .x = 0, .y = -265},
    {.n = "Clothes_11", .x = 0, .y = -265, .sx = Female},
    {.n = "Clothes_12", .x = 0, .y = -265},
    {.n = "Clothes_13", .x = 0, .y = -265, .cm = false},
    {.n = "Clothes_14", .x = 0, .y = -265, .cm = false},
    {.n = "Clothes_15", .x = 0, .y = -265, .cm = false},
    {.n = "Clothes_532", .x = 0, .y = -265, .cm = false},
};

constexpr FaceVariant kFOrnament[] = {
    {.n = "F.Ornament_1", .x = 0, .y = -135}, {.n = "F.Ornament_2", .x = 0, .y = -135},
    {.n = "F.Ornament_3", .x = 0, .y = -135}, {.n = "F.Ornament_4", .x = 0, .y = -135},
    {.n = "F.Ornament_5", .x = 0, .y = -135}, {.n = "F.Ornament_6", .x = 0, .y = -135},
};

constexpr FaceVariant kEBrow[] = {
    {.n = "E.Brow_1", .x = -92, .y = -9}, {.n = "E.Brow_2", .x = -92, .y = -9},
    {.n = "E.Brow_3", .x = -92, .y = -9}, {.n = "E.Brow_4", .x = -92, .y = -9},
    {.n = "E.Brow_5", .x = -92, .y = -9}, {.n = "E.Brow_6", .x = -92, .y = -9},
    {.n = "E.Brow_7", .x = -92, .y = -9}, {.n = "E.Brow_8", .x = -92, .y = -9},
};

// Eyes can be moved but neither recoloured nor taken off, since their row in kParts sets sp and ud
// but not cl or rm.
constexpr FaceVariant kEye[] = {
    {.n = "Eye_1", .x = -105, .y = -71},
    {.n = "Eye_2", .x = -105, .y = -71},
    {.n = "Eye_3", .x = -105, .y = -71, .sx = Female},
    {.n = "Eye_4", .x = -105, .y = -71},
    {.n = "Eye_5", .x = -105, .y = -71},
    {.n = "Eye_6", .x = -105, .y = -71},
    {.n = "Eye_7", .x = -105, .y = -71, .sx = Male},
    {.n = "Eye_8", .x = -105, .y = -71},
    {.n = "Eye_9", .x = -105, .y = -71},
    {.n = "Eye_10", .x = -105, .y = -71},
    {.n = "Eye_11", .x = -105, .y = -71},
    {.n = "Eye_12", .x = -105, .y = -71},
    {.n = "Eye_105", .x = -105, .y = -71},
    {.n = "Eye_150", .x = -105, .y = -71, .sx = Female},
    {.n = "Eye_199", .x = -105, .y = -71, .sx = Female},
};

constexpr FaceVariant kNose[] = {
    {.n = "Nose_1", .x = -5, .y = -139}, {.n = "Nose_2", .x = -5, .y = -139},
    {.n = "Nose_3", .x = -5, .y = -139}, {.n = "Nose_4", .x = -5, .y = -139},
    {.n = "Nose_5", .x = -5, .y = -139}, {.n = "Nose_34", .x = -5, .y = -139},
};

// The home height goes by groups of eight: -148, -152, -240 and -150. The range is 320 high and
// follows the home, so Beard_1 reaches from -308 to 12 and Beard_17 from -400 to -80.
constexpr FaceVariant kBeard[] = {
    {.n = "Beard_1", .x = 0, .y = -148},  {.n = "Beard_2", .x = 1, .y = -148},
    {.n = "Beard_3", .x = 0, .y = -148},  {.n = "Beard_4", .x = 0, .y = -148},
    {.n = "Beard_5", .x = 0, .y = -148},  {.n = "Beard_6", .x = 0, .y = -148},
    {.n = "Beard_7", .x = 0, .y = -148},  {.n = "Beard_8", .x = 0, .y = -148},
    {.n = "Beard_9", .x = 0, .y = -152},  {.n = "Beard_10", .x = 0, .y = -152},
    {.n = "Beard_11", .x = 0, .y = -152}, {.n = "Beard_12", .x = 0, .y = -152},
    {.n = "Beard_13", .x = 0, .y = -152}, {.n = "Beard_14", .x = 0, .y = -152},
    {.n = "Beard_15", .x = 0, .y = -152}, {.n = "Beard_16", .x = 0, .y = -152},
    {.n = "Beard_17", .x = 0, .y = -240}, {.n = "Beard_18", .x = 0, .y = -240},
    {.n = "Beard_19", .x = 0, .y = -240}, {.n = "Beard_20", .x = 0, .y = -240},
    {.n = "Beard_21", .x = 0, .y = -240}, {.n = "Beard_22", .x = 0, .y = -240},
    {.n = "Beard_23", .x = 0, .y = -240}, {.n = "Beard_24", .x = 0, .y = -240},
    {.n = "Beard_25", .x = 0, .y = -150}, {.n = "Beard_26", .x = 0, .y = -150},
    {.n = "Beard_27", .x = 0, .y = -150}, {.n = "Beard_28", .x = 0, .y = -150},
    {.n = "Beard_29", .x = 0, .y = -150}, {.n = "Beard_30", .x = 0, .y = -150},
    {.n = "Beard_31", .x = 0, .y = -150}, {.n = "Beard_32", .x = 0, .y = -150},
};

// Each row has to repeat cm = false, because the part itself sets cl; a new row without it would
// come out as recolourable and tinted.
constexpr FaceVariant kMouth[] = {
    {.n = "Mouth_1", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_2", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_3", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_4", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_5", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_6", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_7", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_8", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_9", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_10", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_11", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_12", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_13", .x = 0, .y = -193, .cm = false},
    {.n = "Mouth_183", .x = 0, .y = -193, .sx = Female, .cm = false},
};

constexpr FaceVariant kNevus[] = {
    {.n = "Nevus_1", .x = 0, .y = -80}, {.n = "Nevus_2", .x = 0, .y = -80},
    {.n = "Nevus_3", .x = 0, .y = -80}, {.n = "Nevus_4", .x = 0, .y = -80},
    {.n = "Nevus_5", .x = 0, .y = -80},
};

// The numbers have gaps, but each one used here also occurs in kEye. Both parts have the same
// range of 36 by 40 in kParts.
constexpr FaceVariant kEShadow[] = {
    {.n = "E.Shadow_1", .x = -70, .y = -20},   {.n = "E.Shadow_2", .x = -70, .y = -20},
    {.n = "E.Shadow_3", .x = -70, .y = -20},   {.n = "E.Shadow_6", .x = -70, .y = -20},
    {.n = "E.Shadow_9", .x = -70, .y = -20},   {.n = "E.Shadow_105", .x = -70, .y = -20},
    {.n = "E.Shadow_150", .x = -70, .y = -20}, {.n = "E.Shadow_199", .x = -70, .y = -20},
};

constexpr FaceVariant kExpression[] = {
    {.n = "Expression_1", .x = 0, .y = -80}, {.n = "Expression_2", .x = 0, .y = -80},
    {.n = "Expression_3", .x = 0, .y = -80}, {.n = "Expression_4", .x = 0, .y = -80},
    {.n = "Expression_5", .x = 0, .y = -80}, {.n = "Expression_6", .x = 0, .y = -80},
    {.n = "Expression_7", .x = 0, .y = -80},
};

// The part has no cl, so cm comes out false, yet findRes still sets cc: the player cannot pick the
// colour, but the picture is drawn tinted.
constexpr FaceVariant kShadow[] = {
    {.n = "Shadow_1", .x = 0, .y = 38},  {.n = "Shadow_2", .x = 0, .y = 38},
    {.n = "Shadow_3", .x = 0, .y = 38},  {.n = "Shadow_4", .x = 0, .y = 38},
    {.n = "Shadow_5", .x = 0, .y = 38},  {.n = "Shadow_6", .x = 0, .y = 38},
    {.n = "Shadow_7", .x = 0, .y = 38},  {.n = "Shadow_8", .x = 0, .y = 38},
    {.n = "Shadow_9", .x = 0, .y = 38},  {.n = "Shadow_10", .x = 0, .y = 38},
    {.n = "Shadow_11", .x = 0, .y = 38}, {.n = "Shadow_12", .x = 0, .y = 38},
    {.n = "Shadow_13", .x = 0, .y = 38}, {.n = "Shadow_14", .x = 0, .y = 38},
    {.n = "Shadow_40", .x = 0, .y = 38},
};

constexpr FaceVariant kFace[] = {
    {.n = "Face_1", .x = 0, .y = -38}, {.n = "Face_2", .x = 0, .y = -38}, {.n = "Face_3", .x = 0, .y = -38},
    {.n = "Face_4", .x = 0, .y = -38}, {.n = "Face_5", .x = 0, .y = -38}, {.n = "Face_6", .x = 0, .y = -38},
    {.n = "Face_7", .x = 0, .y = -38}, {.n = "Face_8", .x = 0, .y = -38},
};

constexpr FaceVariant kEar[] = {
    {.n = "Ear_1", .x = -166, .y = -119}, {.n = "Ear_2", .x = -166, .y = -119},
    {.n = "Ear_3", .x = -166, .y = -119}, {.n = "Ear_4", .x = -166, .y = -119},
    {.n = "Ear_5", .x = -166, .y = -119}, {.n = "Ear_6", .x = -166, .y = -119},
};

constexpr FaceVariant kBody[] = {
    {.n = "Body_1", .x = 0, .y = -276}, {.n = "Body_2", .x = 0, .y = -276},
    {.n = "Body_3", .x = 0, .y = -276}, {.n = "Body_4", .x = 0, .y = -276},
    {.n = "Body_5", .x = 0, .y = -276},
};

// No row can be moved, as the part sets neither sp nor ud, so each position here is final.
constexpr FaceVariant kBHair[] = {
    {.n = "B.Hair_1", .x = 0, .y = -70, .sx = Female},
    {.n = "B.Hair_2", .x = 0, .y = -10, .sx = Female},
    {.n = "B.Hair_3", .x = 0, .y = -55, .sx = Female},
    {.n = "B.Hair_4", .x = 175, .y = 35, .sx = Female},
    {.n = "B.Hair_5", .x = 0, .y = -195, .sx = Female},
    {.n = "B.Hair_6", .x = 0, .y = -70, .sx = Female},
    {.n = "B.Hair_7", .x = 0, .y = 240},
    {.n = "B.Hair_8", .x = 0, .y = -105},
};

// Only ud is set for this part, with a height of 60: B.Ornament_3 moves from 235 to 295 while its
// x stays at 0.
constexpr FaceVariant kBOrnament[] = {
    {.n = "B.Ornament_1", .x = 0, .y = -190}, {.n = "B.Ornament_2", .x = 0, .y = -180},
    {.n = "B.Ornament_3", .x = 0, .y = 265},  {.n = "B.Ornament_4", .x = 220, .y = -200},
    {.n = "B.Ornament_5", .x = 0, .y = 20},   {.n = "B.Ornament_6", .x = -190, .y = -200},
};

constexpr FaceVariant kBg[] = {
    {.n = "Bg_1", .x = 0, .y = 0}, {.n = "Bg_2", .x = 0, .y = 0}, {.n = "Bg_3", .x = 0, .y = 0},
    {.n = "Bg_4", .x = 0, .y = 0}, {.n = "Bg_5", .x = 0, .y = 0}, {.n = "Bg_6", .x = 0, .y = 0},
    {.n = "Bg_7", .x = 0, .y = 0},
};

// Each row borrows its picture array through b. Designated initializers must follow the order of
// the members in FacePartAttributes, and a member left out keeps its default, so a missing switch
// means not allowed. FacePart::Character has no row, which makes findPart return null for it.
constexpr FacePartAttributes kParts[] = {
    {.part = Bubble, .b = kBubble, .rm = true},
    {.part = Pose, .b = kPose, .cl = true, .sp = true, .ud = true, .rm = true, .rw = 60, .rh = 40},
    {.part = Hat, .b = kHat, .sp = true, .ud = true, .rm = true, .rw = 40, .rh = 50},
    {.part = Glasses, .b = kGlasses, .ud = true, .rm = true, .rh = 60},
    {.part = FHair, .b = kFHair, .cl = true, .rm = true},
    {.part = Clothes, .b = kClothes, .cl = true},
    {.part = FOrnament, .b = kFOrnament, .sp = true, .ud = true, .rm = true, .rw = 40, .rh = 60},
    {.part = EBrow, .b = kEBrow, .cl = true, .sp = true, .ud = true, .rm = true, .rw = 36, .rh = 40},
    {.part = Eye, .b = kEye, .sp = true, .ud = true, .rw = 36, .rh = 40},
    {.part = Nose, .b = kNose, .cl = true, .ud = true, .rm = true, .rh = 30},
    {.part = Beard, .b = kBeard, .ud = true, .rm = true, .rw = 1, .rh = 320, .y = -180},
    {.part = Mouth, .b = kMouth, .cl = true, .sp = true, .ud = true, .rm = true, .rw = 40, .rh = 30},
    {.part = Nevus, .b = kNevus, .sp = true, .ud = true, .rm = true, .rw = 80, .rh = 80},
    {.part = EShadow, .b = kEShadow, .sp = true, .ud = true, .rw = 36, .rh = 40},
    {.part = Expression, .b = kExpression, .ud = true, .rm = true, .rh = 30},
    {.part = Shadow, .b = kShadow},
    {.part = Face, .b = kFace, .cl = true},
    {.part = Ear, .b = kEar, .cl = true, .ud = true, .rh = 40},
    {.part = Body, .b = kBody},
    {.part = BHair, .b = kBHair, .cl = true, .rm = true},
    {.part = BOrnament, .b = kBOrnament, .ud = true, .rm = true, .rh = 60},
    {.part = Bg, .b = kBg, .cl = true},
};

/// What a picture without a variant is worn with; an absent value leaves the part's own.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): kept in its table's column order
struct Fallback {
    FacePart part;
    // Empty keeps the x of the part's row, which is 1 where the row sets none; an explicit 0, as
    // for Mouth, does replace it.
    std::optional<float> x{};
    // Not optional, so it replaces the row's y even when left at 0.
    float y = 0;
    // Taken as it stands, without a check against the part's cl; set it only for parts that allow
    // a colour.
    bool cm = false;
    // Only the height of the range can be overridden; the width stays the part's.
    std::optional<float> rh{};
};

// Bubble, Body and Bg have no entry, so an unlisted picture of theirs keeps the position of the
// part's row, (1, 1), and cm false. FOrnament widens its range from 60 to 320, which around -172
// gives -332 to -12.
constexpr Fallback defaultConfig[] = {
    {.part = Pose, .y = -271, .cm = true},
    {.part = Hat, .y = 156},
    {.part = Glasses, .y = -121},
    {.part = FHair, .x = 1, .y = -10, .cm = true},
    {.part = Clothes, .y = -277},
    {.part = FOrnament, .y = -172, .rh = 320},
    {.part = EBrow, .x = -96, .y = -9, .cm = true},
    {.part = Eye, .x = -111, .y = -121},
    {.part = Nose, .x = -2, .y = -143, .cm = true},
    {.part = Beard, .y = -154},
    {.part = Mouth, .x = 0, .y = -196},
    {.part = Nevus, .x = -133, .y = -156},
    {.part = EShadow, .x = -76, .y = -34},
    {.part = Expression, .y = -106},
    {.part = Shadow, .x = 2, .y = -11},
    {.part = Face, .y = -39},
    {.part = Ear, .x = -169, .y = -114, .cm = true},
    {.part = BHair, .y = -157, .cm = true},
    {.part = BOrnament, .y = -291},
};

// Searches in order and returns a pointer to the first row whose field equals the value, or null
// when none does or the rows are empty. The field is a pointer to member, used as the projection.
// The pointer leads into the underlying array, so it outlasts a span passed as rows.
template <class Rows>
const auto* findBy(const Rows& rows, auto field, const auto& value) {
    const auto row = std::ranges::find(rows, value, field);
    return row != std::end(rows) ? &*row : nullptr;
}

}  // namespace

std::span<const FacePartAttributes> FaceItemConfig::parts() {
    return kParts;
}

const FacePartAttributes* FaceItemConfig::findPart(FacePart part) {
    return findBy(kParts, &FacePartAttributes::part, part);
}

// Null means either that the part has no row or that its array lacks the picture. The name must
// match exactly, including case.
const FaceVariant* FaceItemConfig::findVariant(FacePart part, std::string_view picture) {
    const FacePartAttributes* attributes = findPart(part);
    return attributes ? findBy(attributes->b, &FaceVariant::n, picture) : nullptr;
}

// A part without a row yields the defaults of FaceRes: position (1, 1), no permissions and no
// tint.
FaceRes findRes(FacePart part, std::string_view picture) {
    const FacePartAttributes* row = FaceItemConfig::findPart(part);
    if (!row) return {};

    // cm, cc and se stay at their defaults here; rm and rw are final, since neither branch below
    // changes them.
    FaceRes res{
        .x = row->x, .y = row->y, .sp = row->sp, .ud = row->ud, .rm = row->rm, .rw = row->rw, .rh = row->rh};
    if (const FaceVariant* variant = FaceItemConfig::findVariant(part, picture)) {
        res.x = variant->x;
        res.y = variant->y;
        // A variant can only narrow what its part allows. For Glasses_1, pm is true but the part's
        // sp is false, so sideways movement stays off.
        res.cm = row->cl && variant->cm;
        res.sp = row->sp && variant->pm;
        res.ud = row->ud && variant->pm;
        res.se = variant->se;
    } else if (const Fallback* fallback = findBy(defaultConfig, &Fallback::part, part)) {
        // This branch leaves sp and ud as the part has them and se empty.
        res.x = fallback->x.value_or(res.x);
        res.y = fallback->y;
        res.cm = fallback->cm;
        res.rh = fallback->rh.value_or(res.rh);
    }
    // Must come after both branches, since each may change cm. These four parts are tinted even
    // when the player may not choose the colour: Body_1 gets cm false and cc true.
    res.cc = res.cm || isInTable(part, std::array{Body, Shadow, EShadow, BHair});
    return res;
}

}  // namespace moonharbor
