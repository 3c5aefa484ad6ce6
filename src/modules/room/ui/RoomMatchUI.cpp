/*
 * Plays the rematch banner as two chains of animations, in which each step starts the next from
 * its completion callback. On the way in the background slides first, then the moon and the
 * waiting caption start together, and the cloud follows the moon. animationOut may come at any
 * point of that: it stops what is running, puts the background in place and starts the second
 * chain, whose last step removes the banner.
 */
#include "modules/room/ui/RoomMatchUI.h"

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "core/utils/ActionUtil.h"

namespace moonharbor {
namespace {

constexpr int kDots = 3;
constexpr float kCaptionY = 60;

Vec2 atHeight(const DisplayObject& object, float y) {
    return {object.getPositionX(), y};
}

// Starts the caption just under the strip and lifts it to its resting height: one that is 40 high
// moves from -40 to 60. It is made visible here because animationIn hides both captions.
void riseIntoStrip(DisplayObject& caption, std::function<void()> then = {}) {
    caption.setVisible(true);
    const Vec2 below = atHeight(caption, -caption.getContentSize().height);
    a_move_fadein_bs(caption, 0.3, below, atHeight(caption, kCaptionY), std::move(then));
}

}  // namespace

RoomMatchUI::RoomMatchUI()
    : Control("res/room/roomMatch/RoomMatchSkin", {"res/room/roomMatch/RoomMatch-0.plist"}),
      tips_(child<Label>("tips")) {}

void RoomMatchUI::init() {
    // Only the listener is set here; singleAnimationIn opens the timer, so the count starts with
    // the caption and not with the slide.
    addEventListener(Event::Frame, &RoomMatchUI::onFrame, this);
    animationIn();
}

void RoomMatchUI::animationIn() {
    cloud_.setOpacity(0);
    moon_.setOpacity(0);
    single_.setVisible(false);
    success_.setVisible(false);
    tips_.setString("");
    backgroundAnimationIn();
}

void RoomMatchUI::backgroundAnimationIn() {
    const auto fillStrip = [this] {
        moonAnimationIn();
        singleAnimationIn();
    };
    const float y = background_.getPositionY();
    a_move_fadein_bs(background_, 0.5, {getContentSize().width, y}, {0, y}, weakly(this, fillStrip));
}

void RoomMatchUI::moonAnimationIn() {
    a_emove_fadeIn(moon_, 0.2, atHeight(moon_, 0), 0, false, weakly(this, &RoomMatchUI::cloudAnimationIn));
}

void RoomMatchUI::cloudAnimationIn() {
    a_fadein(cloud_, 0.5, 0, weakly(this, &RoomMatchUI::cloudAnimation));
}

void RoomMatchUI::cloudAnimation() {
    a_forever_move(cloud_, 0.1, cloud_.getPosition() + Vec2{20, 0});
}

void RoomMatchUI::singleAnimationIn() {
    riseIntoStrip(single_);
    matchTime_ = 0;
    openTimer();
}

void RoomMatchUI::onFrame(const FrameRecord& frame) {
    matchTime_ += frame.delay;
    const int seconds = static_cast<int>(matchTime_);
    // After 4.6 s the whole seconds are 4, and 4 % 3 + 1 lights two dots. The row goes through
    // one, two and three dots and starts again.
    for (int dot = 1; dot <= kDots; ++dot) {
        single_.child<DisplayObject>(fmt::format("icon{}", dot)).setVisible(dot <= seconds % kDots + 1);
    }
    tips_.setString(fmt::format("{}秒", seconds));
}

void RoomMatchUI::animationOut() {
    // An entry that is cut short would leave the strip half-way in, with the caption rising beside it.
    for (const DisplayObjectPtr& part : getChildren()) {
        part->stopAllActions();
    }
    // The stopped slide may have left the background anywhere between the right edge and its
    // place, and half transparent, so its end state is set by hand.
    background_.setPositionX(0);
    background_.setOpacity(255);

    // The timer closes before the text is emptied; another frame would write the seconds back.
    closeTimer();
    tips_.setString("");
    single_.setVisible(false);
    successAnimationIn();
}

void RoomMatchUI::successAnimationIn() {
    riseIntoStrip(success_, weakly(this, &RoomMatchUI::cloudAnimationOut));
}

void RoomMatchUI::cloudAnimationOut() {
    a_fadeout(cloud_, 0.5, 0, weakly(this, &RoomMatchUI::moonAnimationOut));
}

void RoomMatchUI::moonAnimationOut() {
    a_fadeout_move(moon_, 0.2, 0.2, atHeight(moon_, 120), 0, weakly(this, &RoomMatchUI::successAnimationOut));
}

void RoomMatchUI::successAnimationOut() {
    const Vec2 above = atHeight(success_, background_.getContentSize().height);
    a_fadeout_move(success_, 0.3, 0.3, above, 0, weakly(this, &RoomMatchUI::backgroundAnimationOut));
}

void RoomMatchUI::backgroundAnimationOut() {
    const Vec2 away{-background_.getContentSize().width, background_.getPositionY()};
    // Removal hangs on the very last step, so a new step in this chain must pass control on or the
    // banner stays.
    a_fadeout_move(background_, 0.2, 0.2, away, 0, weakly(this, &RoomMatchUI::removeFromParent));
}

}  // namespace moonharbor
