// Remembers the victory page for SettlementWinUI::Instance().
#pragma once

#include "core/base/Control.h"
#include "engine/base/Service.h"

namespace moonharbor::legacy {

struct VictorySlot : Service<VictorySlot> {
    Weak<Control> page;
};

}  // namespace moonharbor::legacy
