// The ways to grow stronger that the defeat page offers, by team level.
#pragma once

#include <string_view>
#include <vector>

#include "legacy/item/ItemCmd.h"

namespace moonharbor::legacy::SettlementConfig {

struct Command {
    std::string_view name;
    ItemCmd::Args args;  // a leading number is a place in the battle's formation, from 1
};

struct Way {
    std::string_view button;
    std::vector<Command> clientCmd;  // the first that ItemCmd knows is run
};

struct Row {
    int lv = 0;  // the highest team level that it serves
    std::vector<Way> way;
};

/// Null above the last row's level.
const Row* forLevel(int teamLv);

}  // namespace moonharbor::legacy::SettlementConfig
