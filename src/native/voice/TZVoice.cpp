#include "native/voice/TZVoice.h"

#include "native/voice/SystemVoiceDevices.h"

namespace moonharbor::TZ {

TZVoice::TZVoice(std::function<RelayAddress()> findRelay)
    : RelayVoiceEngine(std::make_unique<SystemVoiceDevices>(), std::move(findRelay)) {}

}  // namespace moonharbor::TZ
