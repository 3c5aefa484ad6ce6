/*
 * Lets calls be chained without checks in between, since a failed step yields null or an empty
 * optional instead of an exception. Text that cannot be parsed becomes null, a lookup in null
 * gives null again, and the typed readers turn null into an absent value.
 */
#include "core/utils/Json.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace moonharbor::Json {

using nlohmann::json;

json parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    // Once one value lies too deep, the answer stays false, so the parser stores nothing that
    // follows.
    const auto watchDepth = [&](int depth, json::parse_event_t, const json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    json value = json::parse(text, watchDepth, false);
    // The flag needs its own test, because dropping inner parts can still leave an outer value
    // that looks complete.
    if (tooDeep || value.is_discarded()) return nullptr;
    return value;
}

std::string write(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& field(const json& record, std::string_view key) {
    // The result is a reference, so the shared null must outlive the call, and a found entry lives
    // only as long as `record`.
    static const json kNull;
    const auto entry = record.find(key);
    return entry == record.end() ? kNull : *entry;
}

std::optional<std::string> text(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<std::int64_t> integer64(const json& value) {
    constexpr double kLargestExact = 0x1p53;
    // A text is parsed as JSON in its turn: "12" and "1.2e1" both give 12, while "1.5" and "abc"
    // give nothing.
    const json spelt = value.is_string() ? parse(value.get_ref<const std::string&>()) : json();
    const json& given = value.is_string() ? spelt : value;
    if (!given.is_number()) return std::nullopt;
    const double number = given.get<double>();
    if (std::abs(number) > kLargestExact || number != std::trunc(number)) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<int> integer(const json& value) {
    const auto number = integer64(value);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace moonharbor::Json
