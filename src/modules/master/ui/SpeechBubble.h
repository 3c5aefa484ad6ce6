// The bubble of canned chatter on a mode card: it rolls for a line now and then, and shows it for as long
// as it takes to read.
#pragma once

#include "config/MatchSpeakConfig.h"
#include "core/ui/Controls.h"

namespace moonharbor {

class SpeechBubble {
public:
    /// The bubble lies beside `head`, on its left when `isLeft`. `card` must outlive it.
    SpeechBubble(Control& card, const DisplayObject& head, bool isLeft, const MatchSpeak& script);

    void update(double delay);

private:
    void say(std::string_view line);

    Control& speak_;
    Image9& speakBg_ = *speak_.getChildByType<Image9>();
    Label& label_ = speak_.child<Label>("tipsLabel");
    const DisplayObject& head_;
    bool isLeft_;
    const MatchSpeak& script_;
    double nextSpeakTime_ = 0;  // seconds left, as is the next
    double showTime_ = 0;
};

}  // namespace moonharbor
