// Texts with "%d", "%s" and "%%", checked against their values when the code is compiled.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace moonharbor::Common {

template <class... Values>
class CheckedFormat {
public:
    template <std::convertible_to<std::string_view> Literal>
    consteval CheckedFormat(const Literal& literal) : text(literal) {
        constexpr char kWanted[] = {(std::is_integral_v<Values> ? 'd' : 's')..., '\0'};
        std::size_t used = 0;
        for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + 2)) {
            if (text.at(at + 1) == '%') continue;
            if (used == sizeof...(Values)) throw "more places in the format than values";
            if (text.at(at + 1) != kWanted[used++]) throw "a value does not fit the format";
        }
        if (used != sizeof...(Values)) throw "more values than the format has places";
    }

    std::string_view text;
};

template <class... Values>
using Format = CheckedFormat<std::type_identity_t<Values>...>;

std::string fillFormat(std::string_view format, std::initializer_list<std::string> values);

template <class... Values>
std::string format(Format<Values...> format, const Values&... values) {
    [[maybe_unused]] const auto spell = []<class Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else {
            return std::string(value);
        }
    };
    return fillFormat(format.text, {spell(values)...});
}

}  // namespace moonharbor::Common
