// The actions that change a node.

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::engine::actions {
namespace {

/// `begin` sees the node at the start and answers what to do at each elapsed share, 0 to 1.
template <class Begin>
ActionPtr over(double seconds, Begin begin, Action::Quiet quiet = nullptr) {
    // `begin` runs when a run starts, not when the action is made, so a step in a sequence sees
    // the node as the steps before left it. Each run gets its own `apply`, which may keep changing
    // state. A duration of 0 or less goes straight to share 1.
    return std::make_shared<Action>(
        seconds,
        [=](Playback& playback) -> Action::Seek {
            return [seconds, apply = begin(playback.node())](double elapsed) mutable {
                apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.f);
            };
        },
        std::move(quiet));
}

// With a duration of 0, a run is over at its first seek, so the effect happens once. The seek
// refers to the effect stored in the action, which therefore has to outlive the run; the
// playback's pointer sees to that.
ActionPtr instant(std::function<void(Playback&)> effect) {
    return std::make_shared<Action>(0, [effect = std::move(effect)](Playback& playback) -> Action::Seek {
        return [&effect, &playback](double) { effect(playback); };
    });
}

Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

template <class Kind>
Kind& nodeAs(Node& node, std::string_view complaint) {
    // The cast gives null for a node of another kind. This is found when a run starts, not when
    // the action is built.
    auto* kind = dynamic_cast<Kind*>(&node);
    require(kind != nullptr, complaint);
    return *kind;
}

}  // namespace

ActionPtr delay(double seconds) {
    // Does nothing to the node; just the duration counts, as a pause within a sequence.
    return over(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr moveTo(double seconds, Vec2 position) {
    // With no jumps the arc stays 0, which leaves a straight line.
    return jumpTo(seconds, position, 0, 0);
}

ActionPtr moveBy(double seconds, Vec2 offset) {
    return over(seconds, [=](Node& node) {
        return [&node, offset, from = node.getPosition(), last = node.getPosition()](float share) mutable {
            // Whatever moved the node since the last seek shifts the starting point. With an
            // offset of 10 from 0, half way sets 5; if something else then moves the node to 8,
            // `from` becomes 3 and the end is 13.
            from = from + (node.getPosition() - last);
            last = from + offset * share;
            node.setPosition(last);
        };
    });
}

ActionPtr jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return over(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float share) {
            // `arc` is the share of the current jump. With 2 jumps, share 0.25 gives 0.5, where
            // the parabola reaches the full `height`; share 1 gives 0, so the node lands exactly
            // on `position`.
            const float arc = std::fmod(share * static_cast<float>(jumps), 1.f);
            node.setPosition(lerp(from, position, share) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    });
}

ActionPtr scaleTo(double seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

ActionPtr scaleTo(double seconds, Vec2 scale) {
    return over(seconds, [=](Node& node) {
        return [=, &node, from = node.getScale()](float share) { node.setScale(lerp(from, scale, share)); };
    });
}

ActionPtr rotateTo(double seconds, float degrees) {
    return over(seconds, [=](Node& node) {
        // The start is restated as an equal angle at most half a turn from the target. From 350 to
        // 10 the remainder is 20, so the node turns from -10 to 10 and ends at exactly `degrees`.
        const float from = degrees - std::remainder(degrees - node.getRotation(), 360.f);
        return [=, &node](float share) { node.setRotation(std::lerp(from, degrees, share)); };
    });
}

ActionPtr rotateBy(double seconds, float degrees) {
    return over(seconds, [=](Node& node) {
        return
            [=, &node, from = node.getRotation()](float share) { node.setRotation(from + degrees * share); };
    });
}

ActionPtr orbit(double seconds, float fromDegrees, float byDegrees) {
    return over(seconds, [=](Node& node) {
        // Both angles are given, so the node's present turn is not read and the first seek
        // replaces it.
        return [=, &node](float share) { node.setTurn(fromDegrees + byDegrees * share); };
    });
}

ActionPtr fadeTo(double seconds, int opacity) {
    return over(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [to, &node, from = static_cast<float>(node.getOpacity())](float share) {
            // A curve may overshoot and `opacity` may lie outside the range; without the clamp the
            // cast to a byte would wrap.
            const float value = std::clamp(std::lerp(from, to, share), 0.f, 255.f);
            node.setOpacity(static_cast<std::uint8_t>(std::lround(value)));
        };
    });
}

ActionPtr fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr progressFromTo(double seconds, float from, float to) {
    return over(
        seconds,
        [=](Node& node) {
            auto& progress = nodeAs<ProgressNode>(node, "progressFromTo needs a progress node");
            return [=, &progress](float share) { progress.setPercentage(std::lerp(from, to, share)); };
        },
        // A slow countdown changes what is drawn only every few frames, and the loop may sleep between.
        [=](const Playback& run) {
            const auto& progress = static_cast<const ProgressNode&>(run.node());  // its start checked
            // Nothing moves between equal ends, so the whole rest of the run is quiet.
            if (seconds <= 0 || from == to) return seconds - run.getElapsed();
            const float next = progress.percentageDrawnAnew(to);
            // The time at which the percentage reaches `next`, less the time already played. For
            // 10 seconds from 100 to 0 with the next change at 99.5, that is 0.05 seconds after
            // the start. Playback::quietFor raises a negative result to 0.
            return seconds * (next - from) / (to - from) - run.getElapsed();
        });
}

ActionPtr animate(std::vector<SpriteFrame> frames, double frameDelay) {
    require(!frames.empty(), "animate: no frames");
    const auto count = static_cast<float>(frames.size());
    return over(frameDelay * count, [count, frames = std::move(frames)](Node& node) {
        auto& sprite = nodeAs<SpriteNode>(node, "animate needs a sprite node");
        return [count, frames, &sprite](float share) {
            // Four frames at share 0.6 give 2.4 and so frame 2. Share 1 would give index 4, past
            // the end, hence the clamp to the last frame.
            sprite.setSpriteFrame(
                frames[static_cast<std::size_t>(std::clamp(share * count, 0.f, count - 1))]);
        };
    });
}

ActionPtr show() {
    return instant([](Playback& playback) { playback.node().setVisible(true); });
}

ActionPtr hide() {
    return instant([](Playback& playback) { playback.node().setVisible(false); });
}

ActionPtr removeSelf() {
    // InnerRun::seek refuses to go on with a stopped playback, so the flag has to be cleared for a
    // sequence to continue.
    return instant([](Playback& playback) {
        playback.node().removeFromParent();

        // The node has let go of the playback, so it lasts only to the end of this frame's step.
        playback.setStopped(false);
    });
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Playback&) {
        // An empty callback is allowed and does nothing.
        if (callback) Director::getInstance().guard(callback);
    });
}

}  // namespace moonharbor::engine::actions
