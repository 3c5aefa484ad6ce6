// What callers tell the hero lists that are opened next.
#pragma once

#include <string>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

struct HeroListOptions : Service<HeroListOptions> {
    enum ShowFlag { SHOW_RECRUITED = 1, SHOW_UNRECRUITED };

    std::string targetHero;              // brought into view once
    ShowFlag showFlag = SHOW_RECRUITED;  // for the specialised screens
};

}  // namespace moonharbor::legacy
