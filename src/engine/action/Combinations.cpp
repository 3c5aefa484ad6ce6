// The actions that arrange other actions in time.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/base/Contract.h"

namespace moonharbor::engine::actions {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kQuarterTurn = std::numbers::pi / 2;

double durationOf(const ActionPtr& action) {
    // Checked while the combination is built, so its runs can use the pointers without asking
    // again.
    require(action != nullptr, "an action is missing");
    return action->getDuration();
}

/// One run of an action inside another. It starts when first sought, and ends exactly once.
class InnerRun {
public:
    /// True once the action is over.
    bool seek(const Action& action, Playback& playback, double elapsed) {
        // A finished run answers true without seeking again, so a shorter part of a spawn has its
        // effect once. A stopped one that is not over answers false, which ends the loop in chain.
        if (over_ || playback.isStopped()) return over_;
        if (!seek_) seek_ = action.start(playback);
        over_ = action.isOverAt(elapsed);
        // The last seek gets exactly the duration, however far the frame overshot it.
        seek_(over_ ? action.getDuration() : std::max(elapsed, 0.));
        return over_;
    }

private:
    Action::Seek seek_;
    bool over_ = false;
};

/// Plays `actionAt(0)`, `actionAt(1)` ... `count` actions one after the other, losing no time in between.
template <class ActionAt>
ActionPtr chain(double seconds, std::size_t count, ActionAt actionAt) {
    // No Quiet is given, so a chain counts as busy in every frame, even during a delay.
    return std::make_shared<Action>(seconds, [count, actionAt](Playback& playback) -> Action::Seek {
        return [count, &actionAt, &playback, run = InnerRun{}, index = std::size_t{0},
                startedAt = 0.](double elapsed) mutable {
            // With steps of 1 and 2 seconds, an elapsed 1.5 finishes the first and brings the
            // second to 0.5 in the same frame. Steps that take no time pass through here one after
            // another.
            while (index < count && run.seek(actionAt(index), playback, elapsed - startedAt)) {
                startedAt += actionAt(index++).getDuration();
                // A fresh run makes the next action note its start anew, even when it is the same
                // action repeated.
                run = {};
            }
        };
    });
}

double bounceOut(double share) {
    struct Arc {
        double end, centre, floor;
    };
    // Four parabolas that meet at height 1, each bounce lower than the one before. Share 0.5 gives
    // time 1.375, which is in the second arc: 0.125 squared plus 0.75 is 0.765625.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double time = share * 2.75;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return (time - arc.centre) * (time - arc.centre) + arc.floor;
    }
    // Share 1 gives time 2.75, which is below no arc's end.
    return 1;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    double seconds = 0;
    for (const ActionPtr& step : steps)
        seconds += durationOf(step);
    // Taken before the vector is moved into the lambda.
    const std::size_t count = steps.size();
    return chain(seconds, count,
                 [steps = std::move(steps)](std::size_t index) -> const Action& { return *steps[index]; });
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    double seconds = 0;
    for (const ActionPtr& part : parts)
        seconds = std::max(seconds, durationOf(part));
    return std::make_shared<Action>(seconds, [parts = std::move(parts)](Playback& playback) -> Action::Seek {
        // Each run of the spawn has its own InnerRun for each part, while the parts themselves are
        // shared.
        return [&parts, &playback, runs = std::vector<InnerRun>(parts.size())](double elapsed) mutable {
            for (std::size_t i = 0; i < parts.size(); ++i)
                runs[i].seek(*parts[i], playback, elapsed);
        };
    });
}

ActionPtr repeat(ActionPtr action, int times) {
    // Still a valid action, which ends at its first seek.
    if (times <= 0) return delay(0);
    const double seconds = durationOf(action) * times;
    return chain(seconds, times,
                 [action = std::move(action)](std::size_t) -> const Action& { return *action; });
}

ActionPtr repeatForever(ActionPtr action) {
    if (durationOf(action) > 0) {
        // An infinite duration is never over, and the count is a bound that no run reaches in
        // practice.
        return chain(kForever, std::numeric_limits<std::size_t>::max(),
                     [action](std::size_t) -> const Action& { return *action; });
    }
    // In a chain, an action without length would be over at once again and again, and the loop
    // would not leave the frame. Here one new run is played per seek instead.
    return std::make_shared<Action>(kForever, [action](Playback& playback) -> Action::Seek {
        return [&action, &playback](double) { InnerRun{}.seek(*action, playback, 0); };
    });
}

ActionPtr ease(ActionPtr action, std::function<double(double)> curve) {
    const double seconds = durationOf(action);
    // Shares of an infinite duration have no meaning, so repeatForever can go around an ease but
    // not inside one.
    require(seconds < kForever, "an endless action cannot be eased");
    return std::make_shared<Action>(
        seconds,
        [seconds, action = std::move(action), curve = std::move(curve)](Playback& playback) -> Action::Seek {
            return [seconds, curve, seek = action->start(playback)](double elapsed) {
                // The end bypasses the curve, so the action finishes exactly even if the curve
                // does not reach 1. It also avoids dividing by a duration of 0.
                seek(elapsed < seconds ? curve(elapsed / seconds) * seconds : seconds);
            };
        });
}

ActionPtr easeSineIn(ActionPtr action) {
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * kQuarterTurn); });
}

ActionPtr easeSineOut(ActionPtr action) {
    return ease(std::move(action), [](double t) { return std::sin(t * kQuarterTurn); });
}

ActionPtr easeSineInOut(ActionPtr action) {
    return ease(std::move(action), [](double t) { return (1 - std::cos(t * 2 * kQuarterTurn)) / 2; });
}

ActionPtr easeExponentialIn(ActionPtr action) {
    // The formula alone would give about 0.001 at 0, so the start is set to 0.
    return ease(std::move(action), [](double t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; });
}

ActionPtr easeExponentialOut(ActionPtr action) {
    // At 1 this gives about 0.999; the final seek in ease makes up the rest.
    return ease(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

ActionPtr easeIn(ActionPtr action, double rate) {
    // Rate 2 turns half the time into a quarter of the way. A rate of 0 or less shows the end
    // state from the first frame.
    return ease(std::move(action), [rate](double t) { return rate > 0 ? std::pow(t, rate) : 1; });
}

ActionPtr easeOut(ActionPtr action, double rate) {
    // The inverse power: rate 2 turns a quarter of the time into half the way. Passing on 0
    // selects easeIn's constant 1 and avoids dividing by zero.
    return easeIn(std::move(action), rate > 0 ? 1 / rate : 0);
}

ActionPtr easeBounceOut(ActionPtr action) {
    return ease(std::move(action), bounceOut);
}

}  // namespace moonharbor::engine::actions
