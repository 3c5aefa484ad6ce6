// The handler of the common return code.
#pragma once

#include "modules/public/Protocol.h"

namespace moonharbor {

struct PublicEventHandler {
    static void onGCReturnCode(const GCReturnCode& message);
};

}  // namespace moonharbor
