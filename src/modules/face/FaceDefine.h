// The avatar module's result codes, and how the editor groups its categories.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/FacePart.h"

namespace moonharbor::FaceDefine {

inline constexpr int FACE_PAGE_NUM = 8;

struct ResultCodes {
    static constexpr int kOk = 1;
    static constexpr int kNoCnt = 2;
    static constexpr int kNoRmb = 3;
};
using FACE_GET_INFO_RET = ResultCodes;
using FACE_SAVE_INFO_RET = ResultCodes;
using FACE_GET_ITEM_LIST_RET = ResultCodes;
using FACE_BUY_RET = ResultCodes;

/// For the purchase results 1 to 3.
inline constexpr std::array<std::string_view, 3> FACE_BUY_RET_TIPS{"购买成功", "已经购买过了", "钻石不足"};

using enum FacePart;

/// Every category that the editor offers, in the order of its pages.
inline constexpr std::array categoryX{Face,      Eye,     EBrow, Ear,        Mouth,    Nose,    FHair,
                                      BHair,     Clothes, Bg,    Pose,       Hat,      Glasses, FOrnament,
                                      BOrnament, Beard,   Nevus, Expression, Character};

struct Tab {
    std::string_view name;  // of its button
    std::span<const FacePart> category;
};

inline constexpr std::array<Tab, 4> categoryBig{{
    {"cb1", std::span(categoryX).subspan(0, 6)},
    {"cb2", std::span(categoryX).subspan(6, 5)},
    {"cb3", std::span(categoryX).subspan(11, 6)},
    {"cb4", std::span(categoryX).subspan(17, 2)},
}};

}  // namespace moonharbor::FaceDefine
