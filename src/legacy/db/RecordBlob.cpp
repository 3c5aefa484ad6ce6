/*
 * Packs a record into CBOR and back by way of a JSON tree. Pack and unpack() mirror each other,
 * both recursing into nested records, so a new alternative of Value needs a branch in each.
 */
#include "legacy/db/RecordBlob.h"

#include <nlohmann/json.hpp>

namespace moonharbor::legacy {
namespace {

using nlohmann::json;

struct Pack {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(std::int64_t number) const { return number; }
    json operator()(double number) const { return number; }
    // Stored as binary because JSON strings must be valid UTF-8, while a Value's text may hold any
    // bytes.
    json operator()(const std::string& text) const { return json::binary({text.begin(), text.end()}); }

    json operator()(const Record& record) const {
        json object = json::object();
        for (const auto& [name, value] : record) {
            object[name] = std::visit(*this, value);
        }
        return object;
    }
};

Value unpack(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_binary()) return std::string(value.get_binary().begin(), value.get_binary().end());
    // Null, and the kinds that Pack does not write, become an empty Value.
    if (!value.is_object()) return {};
    Record record;
    for (const auto& [name, field] : value.items()) {
        record[name] = unpack(field);
    }
    return record;
}

}  // namespace

std::vector<std::uint8_t> toBlob(const Record& record) {
    return json::to_cbor(Pack{}(record));
}

std::optional<Record> fromBlob(std::span<const std::uint8_t> blob) {
    const json object =
        json::from_cbor(blob.begin(), blob.end(), /*strict=*/true, /*allow_exceptions=*/false);
    // Without exceptions, broken input or trailing bytes give a discarded value, which is no
    // object. Past this check unpack() is sure to return a Record.
    if (!object.is_object()) return std::nullopt;
    return std::get<Record>(unpack(object));
}

}  // namespace moonharbor::legacy
