#include "engine/base/Log.h"

#include <cstdio>

namespace moonharbor {

void logLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace moonharbor
