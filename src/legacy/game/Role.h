// A unit that walks the current map from cell centre to cell centre, facing its way. It raises "moveEnded"
// when it arrives.
#pragma once

#include "legacy/game/Unit.h"

namespace moonharbor::legacy {

inline constexpr std::string_view UI_ROLE_TYPE = "Role";

class Role : public Unit {
public:
    enum Status { ROLE_STATUS_NORMAL = 1, ROLE_STATUS_RUN };
    enum ActionType : int { ACTION_TYPE_STAND = 1, ACTION_TYPE_RUN };
    enum Facing : int {
        DIRECTION_LEFT_UP = 1,
        DIRECTION_LEFT_DOWN,
        DIRECTION_RIGHT_UP,
        DIRECTION_RIGHT_DOWN
    };

    explicit Role(std::string unitName) : Unit(std::move(unitName), UI_ROLE_TYPE) {}

    std::string roleName = name;
    double speed = 0;  // map pixels a second; the owner sets it before the role walks

    ActionType getActionType() const { return actionType_; }
    void setActionType(ActionType type);
    std::optional<Facing> getDirection() const { return direction_; }
    void setDirection(Facing direction);

    /// Faces from `origin`, or its own position, towards `target`. Absent, and no turn, when they are equal.
    std::optional<Facing> toDirection(Vec2 target, std::optional<Vec2> origin = {});

    /// Replaces the walk under way, unless there is no route to the point.
    void go(Vec2 point);
    void goEnd();

    /// Draws the body if the action or the direction has changed.
    void render();

protected:
    virtual void drawBody() {}

private:
    ActionType actionType_ = ACTION_TYPE_STAND;
    std::optional<Facing> direction_;
    bool bodyDirty_ = true;
};

}  // namespace moonharbor::legacy
