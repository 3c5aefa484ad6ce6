#include "engine/Engine.h"

namespace moonharbor::engine {

Engine::Engine(EngineSetup setup)
    : files_(std::move(setup.resourceRoot), std::move(setup.writablePath)),
      random_(setup.seed),
      wallClock_(std::move(setup.wallClock)),
      audio_(setup.audioOutput),
      director_(setup.frameSize) {
    // A count of lines held back is written once their burst is over, though nothing else may be logged then.
    scheduler_.schedulePoll([this](double) { logRate_.reportDue(); },
                            [this] { return logRate_.secondsUntilReport(); });
}

Engine::~Engine() {
    // What the timers have captured may need the other services as it goes.
    scheduler_.unscheduleAll();
}

}  // namespace moonharbor::engine
