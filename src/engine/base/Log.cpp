#include "engine/base/Log.h"

#include <cstdio>
#include <string>

#include "engine/base/LogRate.h"
#include "wire/LogText.h"

namespace moonharbor {
namespace {

constexpr LogKind kPlainLine{"a line of no kind"};

}  // namespace

bool logAdmits(const LogKind& kind) {
    LogRate* rate = LogRate::ofThisThread();
    return !rate || rate->admits(kind);
}

void writeLogLine(std::string_view line) {
    // In one piece, so that the lines of other threads do not cut into it.
    const std::string written = wire::loggableLine(line) + '\n';
    std::fwrite(written.data(), 1, written.size(), stdout);
}

void logLine(std::string_view line) {
    if (logAdmits(kPlainLine)) writeLogLine(line);
}

}  // namespace moonharbor
