// The rows of the table of budgets, as every group prints them.
#pragma once

#include <string_view>

namespace moonharbor::bench {

/// `relative` is the figure beside the floor or another reference; `budget` is the limit, and `verdict` says
/// whether it is met.
void printRow(std::string_view what, std::string_view measured, std::string_view relative,
              std::string_view budget, std::string_view verdict);

std::string_view verdictOn(double figure, double budget);
std::string_view verdictOn(bool met);

}  // namespace moonharbor::bench
