// The client's budgets of time and memory, as one table of what was measured beside what is allowed.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace moonharbor::bench {

/// All of the table, or only the named groups of its rows.
void printBudgets(std::span<const std::string_view> groups = {});

/// The names of the groups, for `--help`.
std::string budgetGroups();

}  // namespace moonharbor::bench
