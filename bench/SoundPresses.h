// The presses of the sound check that find no microphone at first: with only a speaker, whose monitor is the
// default source; held while a microphone arrives; and made while the sound server is away.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Recording.h"
#include "SoundRoom.h"
#include "SoundTakes.h"

namespace moonharbor::bench {

/// What A's speaker plays in the press below.
void keepRoomSound(SoundServer& sound);

/// A presses with no microphone anywhere while its speaker plays: a notice, no recording, and nothing for B.
/// A goes on holding, past the first tries to open a microphone.
void pressWithOnlyASpeaker(SoundRoom& room, const Recording& recording);

/// While A holds, A's microphone arrives: how soon B hears A. Then A lets go.
void microphoneArrives(SoundRoom& room, const Recording& recording);

/// The server dies, both press a second later and hold, and it starts again: how soon each hears the other.
void pressWhileAway(SoundRoom& room, std::unique_ptr<Recording>& recording, Clock::time_point nightEnds);

/// Kills the server and starts it again, with a recording of it that runs, and answers when the clients may
/// come back: the moment that its return is timed from. `meanwhile` runs while it is away.
Clock::time_point restartServer(SoundRoom& room, std::unique_ptr<Recording>& recording,
                                const std::function<void()>& meanwhile);

/// Plays each talker's long tone.
void playLongTones(const SoundServer& sound);

/// Each listener's row for how soon the other was heard after the server's return.
void printReturn(std::string_view what, const Heard& heard, Clock::time_point returned, double waited);

}  // namespace moonharbor::bench
