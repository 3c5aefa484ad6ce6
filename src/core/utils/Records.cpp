/*
 * Copies, counts and prints JSON values, treating objects and arrays alike as containers and
 * everything else as a single value.
 */
#include "core/utils/Records.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "native/Device.h"

namespace moonharbor::Common {

using Json = nlohmann::json;

namespace {

// Strings are taken out bare, since `dump` would add quotes and escapes. A container gets just a
// marker, as its entries follow on lines of their own.
std::string spell(const Json& value) {
    if (value.is_structured()) return "Table";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void printEntries(const Json& record, const std::string& indent) {
    // For an array the key is the index, so [10, 20] prints "[0] => 10" and "[1] => 20".
    for (const auto& [key, value] : record.items()) {
        trace("{}[{}] => {}", indent, key, spell(value));
        if (value.is_structured()) printEntries(value, indent + "    ");
    }
}

}  // namespace

std::optional<Json> deepCopy(const Json& value) {
    if (!value.is_structured()) return std::nullopt;
    return std::make_optional(value);
}

int GetTbNum(const Json& value) {
    return value.is_structured() ? static_cast<int>(value.size()) : 0;
}

void printR(const Json& value) {
    if (Device::getInstance().isPhone()) return;
    if (value.is_structured()) {
        // The outermost container gets no line of its own, only its entries do.
        printEntries(value, "");
    } else {
        logLine(spell(value));
    }
}

}  // namespace moonharbor::Common
