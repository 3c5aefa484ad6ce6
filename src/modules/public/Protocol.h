// The one message with which the server may answer any request.
#pragma once

#include "wire/Message.h"

namespace moonharbor {

struct GCReturnCode {
    int retCode = 0;
    std::string retMsg;
    WIRE_MESSAGE(GCReturnCode, retCode, retMsg)
};

using PublicProtocol = wire::Module<GCReturnCode>;

}  // namespace moonharbor
