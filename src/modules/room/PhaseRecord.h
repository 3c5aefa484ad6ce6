// The start of one phase, as the server announced it.
#pragma once

#include "config/Phase.h"

namespace moonharbor {

/// The server names a phase twice. What happens goes by `key`; the day and night look goes by `id`.
struct PhaseRecord {
    Phase key = Phase::UNKNOWN;
    int arg1 = 0;  // seconds that the phase lasts
    int arg2 = 0;  // the day number
    Phase id = Phase::UNKNOWN;

    friend bool operator==(const PhaseRecord&, const PhaseRecord&) = default;
};

}  // namespace moonharbor
