// The native sound command: everything the audio facade can ask for, as one call.
#pragma once

#include <cstdint>
#include <string>

namespace moonharbor::TZ {

enum class SoundChannel { Effects = 0, Music = 1 };

/// `command` is a file to play (`argument` 1 loops it) or a word: "stop" (for music, 1 releases its data),
/// "pause" or "resume" on either channel; "destroy" for music; "stopEffect" or "resumeEffect" with a handle.
void _playSound(SoundChannel channel, const std::string& command, std::int64_t argument);

}  // namespace moonharbor::TZ
