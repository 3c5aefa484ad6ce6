/*
 * Prints the rows in fixed columns and flushes each at once, so that it shows while later
 * measurements still run.
 */
#include "Table.h"

#include <cstdio>

#include <fmt/core.h>

namespace moonharbor::bench {

void printRow(std::string_view what, std::string_view measured, std::string_view relative,
              std::string_view budget, std::string_view verdict) {
    fmt::print("{:<68}{:>12}{:>18}{:>12}  {}\n", what, measured, relative, budget, verdict);
    std::fflush(stdout);
}

// A figure equal to its budget meets it.
std::string_view verdictOn(double figure, double budget) {
    return verdictOn(figure <= budget);
}

std::string_view verdictOn(bool met) {
    return met ? "ok" : "MISSED";
}

}  // namespace moonharbor::bench
