/*
 * Does integer sums, number formatting and name lookups, and hands arguments it cannot work with,
 * such as a zero divisor or an unknown name, to `require` or `fail`. The digit disguise is a
 * single walk over the digits, run with one table to mix and with its inverse to restore.
 */
#include "core/utils/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/Contract.h"

namespace moonharbor::Common {

namespace {

using DigitTable = std::array<int, 10>;

// 0 maps to itself: a leading digit that became 0 would be lost.
constexpr DigitTable MIX{0, 7, 4, 9, 1, 8, 3, 2, 6, 5};
// Swaps index and entry: `MIX[1]` is 7, so `DEMIX[7]` is 1.
constexpr DigitTable DEMIX = [] {
    DigitTable inverse{};
    for (int digit = 0; digit < 10; ++digit) {
        inverse[MIX[digit]] = digit;
    }
    return inverse;
}();

std::int64_t substitute(std::int64_t value, const DigitTable& table) {
    require(value >= 0, "a mixed value must not be negative");
    // Higher digits are replaced first and shifted up, so each digit keeps its place: 105 mixes to
    // 708, and 708 goes back to 105.
    return value == 0 ? 0 : substitute(value / 10, table) * 10 + table[value % 10];
}

}  // namespace

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

std::int64_t Div(std::int64_t a, std::int64_t b) {
    require(b != 0, "division by zero");
    // C++ division cuts towards zero, so 1 comes off when there is a remainder and the signs
    // differ: -7 / 2 cuts to -3 and becomes -4.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

std::string numberToString(std::int64_t number, int width) {
    if (width < 2 || width > 8) fail(fmt::format("numberToString: invalid strlen!{}", width));
    // The width is a minimum: 5 at width 3 gives "005", but 12345 at width 2 stays whole.
    return number < 0 ? std::to_string(number) : fmt::format("{:0{}}", number, width);
}

int getTouchUseCount(const TimerRecord* timer, int n) {
    // The pace grows by one for every 5 in the size of `maxTimes`, up to 5: -12 gives 12 / 5 + 1 =
    // 3.
    const int pace = timer ? std::min(std::abs(timer->maxTimes) / 5 + 1, 5) : 1;
    return pace == 1 ? 1 : std::min(pace, n);
}

std::int64_t mixVal(double value) {
    // A fraction is rounded up first, so 12.3 is mixed as 13 to 79 and comes back as 13.
    return substitute(static_cast<std::int64_t>(std::ceil(value)), MIX);
}

std::int64_t demixVal(std::int64_t value) {
    return substitute(value, DEMIX);
}

int NamedEnum::operator[](std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) fail(fmt::format("{} not exist", name));
    return m_begin + static_cast<int>(found - names.begin());
}

NamedEnum newEnum(std::vector<std::string> names, int first) {
    // Taken before `names` is moved from, as its size cannot be relied on afterwards. An empty
    // list gives a last number one below the first.
    const int last = first + static_cast<int>(names.size()) - 1;
    return {std::move(names), first, last};
}

}  // namespace moonharbor::Common
