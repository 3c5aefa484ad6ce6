/*
 * Writes a look as a JSON object with one entry per part, and reads it back, turning any JSON
 * error into no look. Positions travel as text through the helpers of LookCodec.h.
 */
#include "modules/face/LookJson.h"

#include <nlohmann/json.hpp>

#include "modules/face/LookCodec.h"

namespace moonharbor {
namespace {

using nlohmann::json;

std::optional<float> readPosition(const json& slot, const char* key) {
    // A missing key counts as empty text and so as no position. A bare number is also read: 12.5
    // becomes the text "12.5" first.
    const json value = slot.value(key, json(""));
    return value.is_string() ? positionOf(value.get<std::string>()) : toNum(value.dump());
}

}  // namespace

std::string lookToJson(const FaceLook& look) {
    json record;
    for (const FacePart part : FaceLook::kSlotParts) {
        const FaceSlot& slot = look[part];
        json& stored = record[std::string(partKey(part))] = json::array();
        // Leaves an empty array, which `lookFromJson` skips.
        if (slot == FaceSlot{}) continue;
        stored = {
            {"n", slot.n}, {"x", positionText(slot.x)}, {"y", positionText(slot.y)}, {"cc", slot.cc ? 1 : 0}};
        if (slot.co) stored["co"] = *slot.co;
    }
    // Invalid UTF-8 in a name is replaced instead of throwing.
    return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<FaceLook> lookFromJson(std::string_view text) try {
    const json record = json::parse(text);
    FaceLook look;
    for (const FacePart part : FaceLook::kSlotParts) {
        const json stored = record.value(std::string(partKey(part)), json());
        if (stored.empty()) continue;
        look[part] = {stored.value("n", ""), readPosition(stored, "x"), readPosition(stored, "y"),
                      stored.contains("co") ? std::optional(stored["co"].get<int>()) : std::nullopt,
                      stored.value("cc", 0) == 1};
    }
    if (look == FaceLook{}) return std::nullopt;
    return look;
} catch (const json::exception&) {
    return std::nullopt;
}

}  // namespace moonharbor
