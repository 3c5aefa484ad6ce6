// What the lab itself adds to the paths that the sound check times, so that it is told apart from what the
// client and the server take.
#pragma once

#include <optional>
#include <string>

#include "SoundServer.h"

namespace moonharbor::bench {

struct LabDelays {
    std::optional<double> microphone;  // ms from a feed to what its microphone gives
    std::optional<double> speaker;     // ms from a speaker's input to the lab's recording of it
};

/// Plays clicks into A's feed with A's microphone plugged, before any client has come.
LabDelays measureLab(SoundServer& sound);

std::string describe(const LabDelays& delays);

}  // namespace moonharbor::bench
