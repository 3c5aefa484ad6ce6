#include "native/SoundCommand.h"

#include "engine/audio/Audio.h"

namespace moonharbor::TZ {
namespace {

void commandMusic(engine::Audio& audio, const std::string& command, std::int64_t argument) {
    if (command == "stop") return audio.stopMusic(argument == 1);
    if (command == "pause") return audio.pauseMusic();
    if (command == "resume") return audio.resumeMusic();
    if (command == "destroy") return audio.closeDevice();
    audio.playMusic(command, argument == 1);
}

void commandEffects(engine::Audio& audio, const std::string& command, std::int64_t argument) {
    if (command == "stop") return audio.stopAllEffects();
    if (command == "pause") return audio.pauseAllEffects();
    if (command == "resume") return audio.resumeAllEffects();
    if (command == "stopEffect") return audio.stopEffect(engine::EffectHandle{argument});
    if (command == "resumeEffect") return audio.resumeEffect(engine::EffectHandle{argument});
    audio.playEffect(command, argument == 1);
}

}  // namespace

void _playSound(SoundChannel channel, const std::string& command, std::int64_t argument) {
    const auto carryOut = channel == SoundChannel::Music ? commandMusic : commandEffects;
    carryOut(engine::Audio::getInstance(), command, argument);
}

}  // namespace moonharbor::TZ
