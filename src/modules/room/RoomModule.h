// The room's part of one run: its bus and its model, which outlive every scene.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/PlayerData.h"

namespace moonharbor {

class RoomModule {
public:
    /// `account` gives the id of the logged-in player at the time of asking.
    explicit RoomModule(std::function<std::string()> account) : roster_(std::move(account)) {}

private:
    GameManager bus_;
    GameData store_;
    PlayerData roster_;
};

}  // namespace moonharbor
