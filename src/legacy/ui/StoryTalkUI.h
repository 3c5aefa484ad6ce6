// The story dialogue: a box at the foot of the window in which each line types itself out and then turns
// into its formatted form. The speaker stands at one edge, and the partner, greyed, at the other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Sprite.h"
#include "core/ui/Label.h"
#include "core/ui/RichText2.h"

namespace moonharbor::legacy {

class StoryTalkUI : public Control {
public:
    enum Side { DIR_LEFT = 1, DIR_RIGHT = 2 };

    StoryTalkUI();

    /// Starts a line, even while another is showing. `desc` is RichText2 markup, and `iconName` names a
    /// picture in "res/hero/bicon/".
    void setStoryTalk(std::string desc, std::string iconName, Side dir, std::optional<float> scaleVal = {});
    /// True until the line stands complete.
    bool hasTalking() const { return isTalking_; }
    /// Completes the line at once.
    void showTalkDirect();

    void addStage() override { openTimer(); }

private:
    struct Line {
        std::string desc;
        std::string iconName;
        Side side;
        float scale;
    };

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): each step of a talk follows its setStoryTalk
    const Line& line() const { return *line_; }
    Sprite& portrait(Side side) const { return side == DIR_LEFT ? left_ : right_; }
    Sprite& speaker() const { return portrait(line().side); }
    Sprite& partner() const { return portrait(line().side == DIR_LEFT ? DIR_RIGHT : DIR_LEFT); }
    Vec2 wings(Side side) const;

    void raiseBox();
    void dressSpeaker();
    void enterSpeaker();
    void settle();
    void startTyping();
    void typeNext();
    void showWholeLine();
    float textX() const;

    DisplayObject& talkBg_ = child<DisplayObject>("talkBg");
    Label& desTxt_ = child<Label>("desTxt");
    Sprite& left_;
    Sprite& right_;
    RichText2& richText_;

    std::optional<Line> line_;
    std::string shownIcon_;              // of the portrait that entered last
    std::optional<float> partnerScale_;  // where the partner's shrinking ends
    std::vector<std::string> characters_;
    std::size_t typed_ = 0;
    Timer typing_;
    bool isTalking_ = false;
};

}  // namespace moonharbor::legacy
