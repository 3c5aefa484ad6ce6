// When each daily event runs, written in the manner of a cron line.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace moonharbor {

/// A list of values, or one of the texts "*", "*/step" and "first-last/step".
using CronField = std::variant<std::vector<int>, std::string>;

struct CrontabRow {
    int evId = 0;
    CronField min;
    CronField hour;
    std::vector<int> week{0, 1, 2, 3, 4, 5, 6};  // 0 is Sunday
};

inline const std::vector<CrontabRow>& CrontabConfig() {
    using At = std::vector<int>;
    static const std::vector<CrontabRow> rows{
        {1, At{59}, At{23}}, {2, At{30}, At{21}},    {3, At{59}, "*"},   {4, At{59}, "*"},
        {5, At{0}, At{20}},  {6, At{0}, At{15, 19}}, {7, At{0}, At{14}}, {8, At{0}, At{12}},
        {9, At{30}, At{21}}, {10, At{0}, At{20}},
    };
    return rows;
}

}  // namespace moonharbor
