/*
 * Walks a role along a route as one sequence of actions: for each leg a call that turns the body,
 * then a move, and at the end goEnd. The setters only mark the body dirty; render draws it and
 * clears the mark, so whoever changes the action or direction must call render afterwards.
 */
#include "legacy/game/Role.h"

#include "core/utils/Numbers.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "legacy/managers/MapManager.h"

namespace moonharbor::legacy {

void Role::setActionType(ActionType type) {
    if (type != ACTION_TYPE_STAND) type = ACTION_TYPE_RUN;
    // exchange hands back the old value, so only a real change sets the flag, and |= keeps one
    // that is still waiting to be drawn.
    bodyDirty_ |= std::exchange(actionType_, type) != type;
}

void Role::setDirection(Facing direction) {
    require(direction >= DIRECTION_LEFT_UP && direction <= DIRECTION_RIGHT_DOWN, "invalid dirction !");
    bodyDirty_ |= std::exchange(direction_, direction) != direction;
}

std::optional<Role::Facing> Role::toDirection(Vec2 target, std::optional<Vec2> origin) {
    const Vec2 way = target - origin.value_or(getPosition());
    if (way == Vec2{}) return std::nullopt;
    // A purely vertical way has x = 0 and therefore counts as left.
    if (way.x > 0) {
        setDirection(way.y > 0 ? DIRECTION_RIGHT_UP : DIRECTION_RIGHT_DOWN);
    } else {
        setDirection(way.y > 0 ? DIRECTION_LEFT_UP : DIRECTION_LEFT_DOWN);
    }
    return direction_;
}

void Role::go(Vec2 point) {
    using namespace engine::actions;

    trace("=== go: {} {} {} {}", uiType, roleName, point.x, point.y);
    const std::optional<Path> path = MapManager::getInstance().currentMap().route(getPosition(), point);
    if (!path) return trace("============= paths nil =====================");
    // A path of one cell has no legs, so speed is not divided by and the sequence is goEnd alone.
    require(speed > 0 || path->size() == 1, "a role needs a speed to walk");

    stopAllActions();
    setActionType(ACTION_TYPE_RUN);
    render();

    std::vector<engine::ActionPtr> steps;
    for (std::size_t k = 1; k < path->size(); ++k) {
        const Vec2 from = Map::convertToSpace((*path)[k - 1]);
        const Vec2 to = Map::convertToSpace((*path)[k]);
        steps.push_back(call(weakly(this, [this, from, to] {
            toDirection(to, from);
            render();
        })));
        // The time is measured between cell centres, even for the first leg, which starts wherever
        // the role stands. At speed 240 a neighbouring cell 35.5 pixels away takes about 0.15
        // seconds.
        steps.push_back(moveTo(Common::distance(from.x, from.y, to.x, to.y) / speed, to));
    }
    steps.push_back(call(weakly(this, &Role::goEnd)));
    runAction(sequence(std::move(steps)));
}

void Role::goEnd() {
    setActionType(ACTION_TYPE_STAND);
    render();
    dispatchEvent(Event::MoveEnded);
}

void Role::render() {
    if (std::exchange(bodyDirty_, false)) drawBody();
}

}  // namespace moonharbor::legacy
