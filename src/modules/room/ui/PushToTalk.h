// Makes a button the key of the microphone. Each press is told to the server once when it begins and once
// when it ends, whatever ends it. A press that finds no microphone says so, at most once in a few seconds.
#pragma once

#include <optional>

#include "core/base/Event.h"

namespace moonharbor {

class Button;

class PushToTalk : public Tracked {
public:
    /// The button must outlive this object.
    explicit PushToTalk(Button& button);

    /// Hiding the button ends a press, because a hidden button never hears of the release.
    void setVisible(bool visible);

    /// Ends the press, if there is one. The owner calls it when it is cleared.
    void release();

private:
    void onTouch(const TouchRecord& touch);
    void press();

    void tellNoMicrophone();

    Button& button_;
    bool held_ = false;
    std::optional<double> toldNoMicrophoneAt_;  // wall-clock seconds
};

}  // namespace moonharbor
