// Small sums, and named runs of numbers.
// `getTouchUseCount`, `mixVal` and `demixVal`, and `newEnum` have no caller but their tests. They are for a
// "+" button held down to add many items at once, for a number such as a balance kept disguised in memory,
// and for a list whose names come from data rather than from an enum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/TimerOwner.h"

namespace moonharbor::Common {

double distance(double x1, double y1, double x2, double y2);

/// Rounds down, also below zero.
std::int64_t Div(std::int64_t a, std::int64_t b);

/// Pads a number of 0 or more with zeros to `width`, which must be from 2 to 8.
std::string numberToString(std::int64_t number, int width);

/// How many of `n` items one firing of a held button's timer uses: more, the longer it is held.
int getTouchUseCount(const TimerRecord* timer, int n);

/// Disguises a number of 0 or more, digit by digit, and back.
std::int64_t mixVal(double value);
std::int64_t demixVal(std::int64_t value);

/// Names numbered in order, for lists that are known only at run time.
struct NamedEnum {
    std::vector<std::string> names;
    int m_begin = 1;
    int m_end = 0;

    /// Throws for a name that it does not hold.
    int operator[](std::string_view name) const;
};

NamedEnum newEnum(std::vector<std::string> names, int first = 1);

}  // namespace moonharbor::Common
