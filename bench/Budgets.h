// The client's budgets of time and memory, as one table of what was measured beside what is allowed.
#pragma once

namespace moonharbor::bench {

void printBudgets();

}  // namespace moonharbor::bench
