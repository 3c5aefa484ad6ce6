// What all formation screens of a run share.
#pragma once

#include <ctime>
#include <optional>

#include "core/base/Control.h"
#include "engine/base/Service.h"

namespace moonharbor::legacy {

struct FormationState : Service<FormationState> {
    Weak<Control> instance;                     // the screen made last, until any of them is cleared
    std::optional<std::time_t> lastFightClick;  // the second of the last click that was accepted
};

}  // namespace moonharbor::legacy
