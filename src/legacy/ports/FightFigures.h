// Which animation each figure of a fight plays. Whoever hosts fights fills the tables.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

enum class FigureAttr { kAttrSoldier, kAttrTotem, kAttrMonster };

struct FightFigures : Service<FightFigures> {
    std::map<std::pair<FigureAttr, int>, std::string> animation_name;  // by kind and id
};

}  // namespace moonharbor::legacy
