// The run's voice engine, on this machine's microphone and speaker.
#pragma once

#include "engine/base/Service.h"
#include "native/voice/RelayVoiceEngine.h"

namespace moonharbor::TZ {

class TZVoice final : public RelayVoiceEngine, public Service<TZVoice> {
public:
    explicit TZVoice(std::function<RelayAddress()> findRelay);

    static TZVoice& getInst() { return getInstance(); }
};

}  // namespace moonharbor::TZ
