// Converts looks to and from their form on the wire. Header-only, because the dev server uses it too.
#pragma once

#include <charconv>
#include <cmath>

#include "config/FaceLook.h"
#include "modules/face/Protocol.h"

namespace moonharbor {

static_assert(std::size(kFaceSlots) == FaceLook::kSlotParts.size());

/// The number that a position's text spells, whatever the locale; 0 when it spells no finite number.
inline float toNum(std::string_view text) {
    float number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc{} && end == last && std::isfinite(number) ? number : 0;
}

/// Absent for an empty text.
inline std::optional<float> positionOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return toNum(text);
}

/// The shortest text that reads back as the same position; empty for none.
inline std::string positionText(std::optional<float> position) {
    if (!position) return {};
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), *position).ptr};
}

inline FaceLook fromWire(const FaceMyInfo& info) {
    FaceLook look;
    for (std::size_t i = 0; i < std::size(kFaceSlots); ++i) {
        const FaceMyInfoData& data = info.*kFaceSlots[i];
        look[FaceLook::kSlotParts[i]] = {data.n, positionOf(data.x), positionOf(data.y), data.co,
                                         data.cc == 1};
    }
    return look;
}

inline FaceMyInfo toWire(const FaceLook& look) {
    FaceMyInfo info;
    for (std::size_t i = 0; i < std::size(kFaceSlots); ++i) {
        const FaceSlot& slot = look[FaceLook::kSlotParts[i]];
        FaceMyInfoData& data = info.*kFaceSlots[i];
        if (slot.isWorn()) data = {slot.n, positionText(slot.x), positionText(slot.y), {}, 0};
        data.co = slot.co;
        if (slot.cc) data.cc = 1;
    }
    return info;
}

}  // namespace moonharbor
