// The actions that Node::runAction takes. Times are seconds; one of 0 or less ends on the next frame.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine::actions {

ActionPtr delay(double seconds);
ActionPtr moveTo(double seconds, Vec2 position);

/// Adds to whatever else moves the node meanwhile.
ActionPtr moveBy(double seconds, Vec2 offset);
ActionPtr jumpTo(double seconds, Vec2 position, float height, int jumps);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, Vec2 scale);

/// Takes the shorter way round.
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);

/// Turns the node about its vertical axis.
ActionPtr orbit(double seconds, float fromDegrees, float byDegrees);
ActionPtr fadeTo(double seconds, int opacity);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);

/// For a ProgressNode.
ActionPtr progressFromTo(double seconds, float from, float to);

/// For a SpriteNode: shows each frame for `frameDelay`.
ActionPtr animate(std::vector<SpriteFrame> frames, double frameDelay);

ActionPtr show();
ActionPtr hide();

/// What follows it in a sequence still runs as far as this frame reaches.
ActionPtr removeSelf();
ActionPtr call(std::function<void()> callback);

ActionPtr sequence(std::vector<ActionPtr> steps);

/// Runs the parts together, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);

/// An action that takes no time repeats once a frame.
ActionPtr repeatForever(ActionPtr action);

template <std::convertible_to<ActionPtr>... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

template <std::convertible_to<ActionPtr>... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

/// Bends the action's time: `curve` maps the elapsed share to the share played.
ActionPtr ease(ActionPtr action, std::function<double(double)> curve);
ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);
ActionPtr easeExponentialIn(ActionPtr action);
ActionPtr easeExponentialOut(ActionPtr action);
ActionPtr easeIn(ActionPtr action, double rate);
ActionPtr easeOut(ActionPtr action, double rate);
ActionPtr easeBounceOut(ActionPtr action);

}  // namespace moonharbor::engine::actions
