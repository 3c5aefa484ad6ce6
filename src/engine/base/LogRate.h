// How fast the log may grow while a run is on, so that no server can fill a terminal or a disk: each kind of
// line may come in a burst and then a few a second, and all kinds together in a larger burst and rate. What
// is held back is counted, and written as "… N more like this: KIND" once that kind may write again, and at
// the latest when the run ends.
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "engine/base/Log.h"

namespace moonharbor {

class LogRate {
public:
    /// Seconds, from any start.
    using Clock = std::function<double()>;

    /// Installs itself for the lines of this thread until it is destroyed.
    explicit LogRate(Clock clock);
    ~LogRate();
    LogRate(const LogRate&) = delete;
    LogRate& operator=(const LogRate&) = delete;

    /// Null on a thread that has no run.
    static LogRate* ofThisThread();

    struct Limit {
        double burst;  // lines
        double perSecond;
    };

    /// A start-up registers every packet in one go.
    static constexpr Limit kEachKind{160, 4};
    static constexpr Limit kAllKinds{1000, 40};

    /// Kinds past these share one allowance: a server's packet numbers could name any number of them.
    static constexpr std::size_t kMaxKinds = 512;

    /// Counts the line when it is held back; first writes the counts that are due.
    bool admits(const LogKind& kind);

    /// Writes the counts that are due, for the frame loop to call when no line comes.
    void reportDue();

    /// Until reportDue() may have a count to write: infinite while nothing is held back.
    double secondsUntilReport() const;

private:
    /// Lines that may be written at once, filled up at a steady rate to a burst.
    struct Allowance {
        double lines = 0;
        double at = 0;  // when `lines` was last filled up

        bool hasLine(double now, const Limit& limit);
    };

    struct Kind {
        Allowance allowance;
        std::size_t heldBack = 0;  // lines not written since the last count
    };

    Kind& kindOf(const LogKind& kind, double now);
    bool mayWrite(Kind& kind, double now);
    void reportHeldBack(double now);
    void report(const LogKind& name, Kind& kind);

    Clock clock_;
    Allowance overall_;
    std::map<LogKind, Kind> kinds_;
    Kind others_;  // every kind past kMaxKinds
    std::size_t kindsHeldBack_ = 0;
    double nextReport_ = 0;
    LogRate* outer_;  // the one that this one hides while it lives
};

}  // namespace moonharbor
