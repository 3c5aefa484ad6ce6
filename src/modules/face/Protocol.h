// The avatar messages. A `ret` of 1 is success.
#pragma once

#include "wire/Message.h"

namespace moonharbor {

/// One slot of a look.
struct FaceMyInfoData {
    std::string n;  // the picture's name; empty when nothing is worn
    // `fromWire` turns an empty text into no position, and a malformed one into 0.
    std::string x;  // decimal text; empty counts as 0
    std::string y;
    // Red 255, green 128 and blue 0 give 255 + 32768 = 33023. `toWire` sends it even for a slot
    // with nothing worn, so the colour outlives the picture.
    std::optional<int> co;  // red + green * 256 + blue * 65536
    // `toWire` sends 0 for a worn slot without tint and leaves the field out for an unworn one;
    // `fromWire` reads both as untinted.
    std::optional<int> cc;  // 1 when tinted with `co`
    WIRE_FIELDS(n, x, y, co, cc)

    bool operator==(const FaceMyInfoData&) const = default;
};

/// A look: its parts from the top layer down, then the preset worn over them.
struct FaceMyInfo {
    // `kFaceSlots` is paired with `FaceLook::kSlotParts` by index, and LookCodec.h asserts only
    // that their sizes agree. A swapped pair would compile and put pictures on the wrong parts, so
    // a new slot needs the same place in both tables, besides its entry in WIRE_FIELDS.
    FaceMyInfoData Bubble;
    FaceMyInfoData Pose;
    FaceMyInfoData Hat;
    FaceMyInfoData Glasses;
    FaceMyInfoData FHair;
    FaceMyInfoData Clothes;
    FaceMyInfoData FOrnament;
    FaceMyInfoData EBrow;
    FaceMyInfoData Eye;
    FaceMyInfoData Nose;
    FaceMyInfoData Beard;
    FaceMyInfoData Mouth;
    FaceMyInfoData Nevus;
    FaceMyInfoData EShadow;
    FaceMyInfoData Expression;
    FaceMyInfoData Shadow;
    FaceMyInfoData Face;
    FaceMyInfoData Ear;
    FaceMyInfoData Body;
    FaceMyInfoData BHair;
    FaceMyInfoData BOrnament;
    FaceMyInfoData Bg;
    FaceMyInfoData Character;
    WIRE_FIELDS(Bubble, Pose, Hat, Glasses, FHair, Clothes, FOrnament, EBrow, Eye, Nose, Beard, Mouth, Nevus,
                EShadow, Expression, Shadow, Face, Ear, Body, BHair, BOrnament, Bg, Character)

    bool operator==(const FaceMyInfo&) const = default;
};

/// The slots of a look in wire order, for walking them: `look.*kFaceSlots[i]`.
inline constexpr FaceMyInfoData FaceMyInfo::*kFaceSlots[] = {
    &FaceMyInfo::Bubble,    &FaceMyInfo::Pose,    &FaceMyInfo::Hat,        &FaceMyInfo::Glasses,
    &FaceMyInfo::FHair,     &FaceMyInfo::Clothes, &FaceMyInfo::FOrnament,  &FaceMyInfo::EBrow,
    &FaceMyInfo::Eye,       &FaceMyInfo::Nose,    &FaceMyInfo::Beard,      &FaceMyInfo::Mouth,
    &FaceMyInfo::Nevus,     &FaceMyInfo::EShadow, &FaceMyInfo::Expression, &FaceMyInfo::Shadow,
    &FaceMyInfo::Face,      &FaceMyInfo::Ear,     &FaceMyInfo::Body,       &FaceMyInfo::BHair,
    &FaceMyInfo::BOrnament, &FaceMyInfo::Bg,      &FaceMyInfo::Character};

struct ExtendData {
    std::string vipPercent;
    WIRE_FIELDS(vipPercent)

    bool operator==(const ExtendData&) const = default;
};

struct FaceData {
    int id = 0;
    int categoryId = 0;
    std::string pic;
    std::string desc;
    int quality = 0;
    int coinType = 0;
    int price = 0;
    int tag = 0;
    ExtendData extend;
    WIRE_FIELDS(id, categoryId, pic, desc, quality, coinType, price, tag, extend)

    bool operator==(const FaceData&) const = default;
};

struct PlayerId {
    std::string id;
    WIRE_FIELDS(wire::Id{id})

    bool operator==(const PlayerId&) const = default;
};

// The id travels with the look, so a reader can match looks to players without relying on the
// order of the list.
struct PlayerFaceInfo {
    std::string id;
    FaceMyInfo info;
    WIRE_FIELDS(wire::Id{id}, info)

    bool operator==(const PlayerFaceInfo&) const = default;
};

/// An item that is owned or being bought. A dye has neither `categoryId` nor `pic`.
struct FaceBuyItem {
    int id = 0;
    // Check for absence to recognise a dye; a plain 0 or an empty text could not be told from a
    // value that was set.
    std::optional<int> categoryId;
    std::optional<std::string> pic;
    int price = 0;
    int coinType = 0;
    int tag = 0;
    std::optional<int> dt;
    WIRE_FIELDS(id, categoryId, pic, price, coinType, tag, dt)

    bool operator==(const FaceBuyItem&) const = default;
};

struct FaceCategoryItem {
    int id = 0;
    std::string big;
    int small = 0;
    WIRE_FIELDS(id, big, small)

    bool operator==(const FaceCategoryItem&) const = default;
};

// The channels are separate here, while a slot's `co` packs them: red 10, green 20 and blue 30
// become 10 + 5120 + 1966080 = 1971210.
struct FaceColorItem {
    int id = 0;
    int categoryID = 0;
    int order = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    WIRE_FIELDS(id, categoryID, order, red, green, blue)

    bool operator==(const FaceColorItem&) const = default;
};

struct CGFaceGetInfo {
    WIRE_MESSAGE(CGFaceGetInfo)
};

// Has no `ret`, so the message itself cannot report a failure.
struct GCFaceGetInfo {
    FaceMyInfo info;
    WIRE_MESSAGE(GCFaceGetInfo, info)
};

// Carries the whole look, not a list of changes, so the sender fills in the untouched slots too.
struct CGFaceSaveInfo {
    FaceMyInfo info;
    WIRE_MESSAGE(CGFaceSaveInfo, info)
};

struct GCFaceSaveInfo {
    // The default 0 is none of the `ResultCodes`, so a message left unfilled does not read as
    // success.
    int ret = 0;
    WIRE_MESSAGE(GCFaceSaveInfo, ret)
};

struct CGFaceGetItemList {
    int categoryId = 0;
    int pageSize = 0;  // a page number, despite its name
    WIRE_MESSAGE(CGFaceGetItemList, categoryId, pageSize)
};

// Names neither the category nor the page it answers. Rows carry their own `categoryId`, but an
// empty list can be placed only by remembering the request.
struct GCFaceGetItemList {
    std::vector<FaceData> itemList;
    WIRE_MESSAGE(GCFaceGetItemList, itemList)
};

struct CGFaceGetPlayerInfoList {
    std::vector<PlayerId> ids;
    WIRE_MESSAGE(CGFaceGetPlayerInfoList, ids)
};

struct GCFaceGetPlayerInfoList {
    std::vector<PlayerFaceInfo> list;
    WIRE_MESSAGE(GCFaceGetPlayerInfoList, list)
};

struct CGFaceGetBuyList {
    WIRE_MESSAGE(CGFaceGetBuyList)
};

struct GCFaceGetBuyList {
    std::vector<FaceBuyItem> list;
    WIRE_MESSAGE(GCFaceGetBuyList, list)
};

struct CGFaceSaveBuy {
    std::vector<FaceBuyItem> list;
    std::vector<FaceBuyItem> freeList;  // priced parts that a preset in `list` brings along
    WIRE_MESSAGE(CGFaceSaveBuy, list, freeList)
};

struct GCFaceSaveBuy {
    // Results 1 to 3 match `FACE_BUY_RET_TIPS` at `ret - 1`, so 3 picks index 2, the tip for too
    // few diamonds. Check the range first: 0 would give index -1.
    int ret = 0;
    WIRE_MESSAGE(GCFaceSaveBuy, ret)
};

struct CGFaceCategoryInfo {
    WIRE_MESSAGE(CGFaceCategoryInfo)
};

struct GCFaceCategoryInfo {
    std::vector<FaceCategoryItem> list;
    WIRE_MESSAGE(GCFaceCategoryInfo, list)
};

struct CGFaceGetColorInfo {
    WIRE_MESSAGE(CGFaceGetColorInfo)
};

struct GCFaceGetColorInfo {
    std::vector<FaceColorItem> list;
    WIRE_MESSAGE(GCFaceGetColorInfo, list)
};

struct CGFaceGetWeixinPayInfo {
    WIRE_MESSAGE(CGFaceGetWeixinPayInfo)
};

// WeChat Pay's signature covers the prepay id, the nonce and the time stamp, so these must be
// handed on exactly as they arrived. That includes the time stamp, which stays text here; a
// reformatted one would no longer match `sign`.
struct GCFaceGetWeixinPayInfo {
    std::string prepayId;
    std::string nonceStr;
    std::string timeStamp;
    std::string sign;
    WIRE_MESSAGE(GCFaceGetWeixinPayInfo, prepayId, nonceStr, timeStamp, wire::Secret{sign})
};

struct CGFaceGetConfig {
    int type = 0;
    WIRE_MESSAGE(CGFaceGetConfig, type)
};

// Does not repeat the `type` that was asked for, so whoever parses the text has to know which
// request it belongs to.
struct GCFaceGetConfig {
    std::string result;  // JSON text
    WIRE_MESSAGE(GCFaceGetConfig, result)
};

using FaceProtocol =
    wire::Module<CGFaceGetInfo, GCFaceGetInfo, CGFaceSaveInfo, GCFaceSaveInfo, CGFaceGetItemList,
                 GCFaceGetItemList, CGFaceGetPlayerInfoList, GCFaceGetPlayerInfoList, CGFaceGetBuyList,
                 GCFaceGetBuyList, CGFaceSaveBuy, GCFaceSaveBuy, CGFaceCategoryInfo, GCFaceCategoryInfo,
                 CGFaceGetColorInfo, GCFaceGetColorInfo, CGFaceGetWeixinPayInfo, GCFaceGetWeixinPayInfo,
                 CGFaceGetConfig, GCFaceGetConfig>;

}  // namespace moonharbor
