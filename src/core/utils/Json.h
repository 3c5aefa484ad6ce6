// Forgiving reads of JSON that comes from outside: whatever is missing, null or of the wrong kind is absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace moonharbor::Json {

/// Null for a text that is no JSON, or is nested so deeply that walking it could exhaust the stack.
nlohmann::json parse(std::string_view text);

/// Bytes that are no UTF-8 become U+FFFD.
std::string write(const nlohmann::json& value);

/// Null unless `record` is an object with that key.
const nlohmann::json& field(const nlohmann::json& record, std::string_view key);

std::optional<std::string> text(const nlohmann::json& value);

/// Of a whole number, or a text that spells one.
std::optional<std::int64_t> integer64(const nlohmann::json& value);
std::optional<int> integer(const nlohmann::json& value);

}  // namespace moonharbor::Json
