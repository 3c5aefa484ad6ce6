// PipeWire as a desktop runs it, with WirePlumber and its PulseAudio server, started by the bench with
// nothing shared with the machine: a runtime folder and a session bus of its own.
#pragma once

#include <memory>

#include "SoundServer.h"

namespace moonharbor::bench {

std::unique_ptr<SoundServer> startPipeWire(SoundSetup::Backend backend);

}  // namespace moonharbor::bench
