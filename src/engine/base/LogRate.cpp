/*
 * Meters lines with one allowance per kind and one for all kinds together; a line passes only when
 * both hold a whole line, and is otherwise counted against its kind. admits() first writes the
 * counts that are due, then looks up the kind, and puts a count still held just ahead of the line
 * it lets through. Limiters on one thread stack up through `installed` and `outer_`, so they must
 * be destroyed in the reverse order of their creation.
 */
#include "engine/base/LogRate.h"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/core.h>

namespace moonharbor {
namespace {

constexpr LogKind kOtherKinds{"lines of other kinds"};

/// Between looks for counts that are due.
constexpr double kReportInterval = 1;

thread_local LogRate* installed = nullptr;

}  // namespace

// Fills up lazily, by the time since the last call: at 4 a second, an empty allowance has a line
// again after 0.25 s. A clock that steps back adds nothing.
bool LogRate::Allowance::hasLine(double now, const Limit& limit) {
    lines = std::min(limit.burst, lines + std::max(0.0, now - at) * limit.perSecond);
    at = now;
    return lines >= 1;
}

LogRate::LogRate(Clock clock) : clock_(std::move(clock)), outer_(installed) {
    const double now = clock_();
    overall_ = {kAllKinds.burst, now};
    others_.allowance = {kEachKind.burst, now};
    nextReport_ = now;
    installed = this;
}

// These counts skip mayWrite(), so a kind whose allowance is empty still gets its count out.
LogRate::~LogRate() {
    installed = outer_;
    for (auto& [name, kind] : kinds_)
        report(name, kind);
    report(kOtherKinds, others_);
}

LogRate* LogRate::ofThisThread() {
    return installed;
}

bool LogRate::admits(const LogKind& name) {
    reportDue();
    const double now = clock_();
    Kind& kind = kindOf(name, now);
    if (!mayWrite(kind, now)) {
        // kindsHeldBack_ counts kinds, not lines: the first line held back raises it, and report()
        // lowers it once.
        if (kind.heldBack++ == 0) ++kindsHeldBack_;
        return false;
    }
    report(&kind == &others_ ? kOtherKinds : name, kind);
    return true;
}

LogRate::Kind& LogRate::kindOf(const LogKind& name, double now) {
    if (const auto found = kinds_.find(name); found != kinds_.end()) return found->second;
    if (kinds_.size() == kMaxKinds) return others_;
    return kinds_.try_emplace(name, Kind{.allowance = {kEachKind.burst, now}}).first->second;
}

/// Takes a line of the kind's allowance and of the overall one when both have one.
bool LogRate::mayWrite(Kind& kind, double now) {
    // Both are tested before either is reduced, so a line refused by the overall limit costs its
    // kind nothing.
    if (!kind.allowance.hasLine(now, kEachKind) || !overall_.hasLine(now, kAllKinds)) return false;
    kind.allowance.lines -= 1;
    overall_.lines -= 1;
    return true;
}

void LogRate::reportDue() {
    const double now = clock_();
    if (kindsHeldBack_ > 0 && now >= nextReport_) reportHeldBack(now);
}

double LogRate::secondsUntilReport() const {
    if (kindsHeldBack_ == 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, nextReport_ - clock_());
}

/// The count of a kind stands for its next line, so that counts come no faster than lines.
void LogRate::reportHeldBack(double now) {
    nextReport_ = now + kReportInterval;
    for (auto& [name, kind] : kinds_) {
        if (kind.heldBack > 0 && mayWrite(kind, now)) report(name, kind);
    }
    if (others_.heldBack > 0 && mayWrite(others_, now)) report(kOtherKinds, others_);
}

void LogRate::report(const LogKind& name, Kind& kind) {
    if (kind.heldBack == 0) return;
    const std::string label =
        name.number ? fmt::format("{} {}", name.name, name.number) : std::string(name.name);
    // Written directly, as logLine() would ask this limiter again.
    writeLogLine(fmt::format("… {} more like this: {}", kind.heldBack, label));
    kind.heldBack = 0;
    --kindsHeldBack_;
}

}  // namespace moonharbor
