// Helpers for records whose shape is known only at run time, which here are JSON values.
// `deepCopy`, `GetTbNum`, `printR` have no caller in this client yet; they are kept with the rest of this set
// of operations.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace moonharbor::Common {

/// Absent for a value that is neither an object nor an array.
std::optional<nlohmann::json> deepCopy(const nlohmann::json& value);

/// The number of entries; 0 for anything but an object or an array.
int GetTbNum(const nlohmann::json& value);

/// Logs the value, one indented line an entry, on the desktop platform only.
void printR(const nlohmann::json& value);

}  // namespace moonharbor::Common
