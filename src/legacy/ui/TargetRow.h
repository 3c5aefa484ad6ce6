// One row of an objective list, and the record that it shows.
#pragma once

#include <optional>
#include <string>

#include "core/base/Control.h"
#include "legacy/item/Rewards.h"

namespace moonharbor::legacy {

struct Objective {
    int id = 0;
    std::string iconId;  // a picture in "res/common/icon/item/120/"
    std::string title;
    std::string content;
    Rewards reward;              // items, "money" and "rmb"
    std::optional<int> itemNum;  // shown in place of every count
    bool hasFinish = false;
    std::string progressStr;
    bool canGo = false;

    // Of a timed objective.
    bool hasCanDo = false;
    bool hasExpired = false;
    bool hasOdds = false;     // carries the bonus mark instead of a time limit
    int taskSecond = 0;       // the limit
    std::optional<int> time;  // seconds left
};

class TargetRow : public Control {
public:
    /// What the row offers the player.
    enum class Offer { None, Get, Go, Join };

    using Control::Control;

    int taskId = 0;
    Offer offer = Offer::None;
    // Kept by timed rows, for the screen's countdown.
    std::optional<Objective> data;
    std::optional<int> time;
};

}  // namespace moonharbor::legacy
