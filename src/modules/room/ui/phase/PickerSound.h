// A sound that a picker starts when it opens and cuts off when it closes.
#pragma once

#include <optional>
#include <string_view>

#include "audio/SoundManager.h"

namespace moonharbor {

class PickerSound {
public:
    void play(std::string_view path) { handle_ = SoundManager::getInstance().playSound(path); }

    /// With effects switched off nothing was started, and nobody else's sound must be stopped instead.
    void stop() {
        if (handle_) SoundManager::getInstance().stopSound(handle_);
        handle_.reset();
    }

private:
    std::optional<SoundHandle> handle_;
};

}  // namespace moonharbor
