// Helpers for records whose shape is known only at run time, which here are JSON values.
// Nothing calls them: the client's records are typed structs. `deepCopy` and `GetTbNum` serve code that
// handles a JSON record it does not know the shape of, as a table read from a file, and `printR` dumps one to
// the log while debugging on the desktop.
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
