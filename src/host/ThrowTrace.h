// The call stack of an exception. By the time one is caught its stack has been unwound, so the program
// notes the return addresses at every throw.
#pragma once

#include <string>

namespace moonharbor {

/// Of this thread's latest throw, innermost call first, one to a line.
std::string describeLastThrow();

}  // namespace moonharbor
