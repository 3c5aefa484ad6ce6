// Dims the window, takes every touch, and plays a conversation in the story dialogue, a line to a tap. A
// fight beneath it waits meanwhile. The mask removes itself when the conversation ends.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "legacy/ui/StoryTalkUI.h"

namespace moonharbor::legacy {

struct Talk {
    std::string desc;  // RichText2 markup
    std::string iconName;
    StoryTalkUI::Side dir = StoryTalkUI::DIR_LEFT;
    std::optional<float> scale;
};

class Mask : public Control {
public:
    Mask();

    /// Shows one line; without a conversation, taps do nothing and the mask stays.
    void setStoryTalk(Talk talk);
    /// With `isContinueFight` the fight is not paused.
    void setStoryTalkList(const std::vector<Talk>& list, bool isContinueFight = false);

    /// Completes the line that is being typed, or goes on to the next.
    void doNextTalk();
    void doTalk();
    void endTalk();

    void addStage() override;
    bool touch(TouchRecord& record) override;

private:
    std::shared_ptr<StoryTalkUI> talkUI_;
    std::optional<std::deque<Talk>> list_;  // the lines still to come
};

}  // namespace moonharbor::legacy
