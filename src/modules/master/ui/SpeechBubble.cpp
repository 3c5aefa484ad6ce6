/*
 * Counts two timers down on every update: one hides the bubble, the other rolls for a new line.
 * The chosen line sets both the bubble's width and how long it stays.
 */
#include "modules/master/ui/SpeechBubble.h"

#include "core/utils/Text.h"
#include "engine/base/Random.h"

namespace moonharbor {
namespace {

constexpr double kCharactersPerSecond = 2;
constexpr float kPadding = 100;  // both sides together
constexpr float kOverlap = 80;   // with the speaker's picture

}  // namespace

SpeechBubble::SpeechBubble(Control& card, const DisplayObject& head, bool isLeft, const MatchSpeak& script)
    : speak_(card.child("speak")), head_(head), isLeft_(isLeft), script_(script) {}

void SpeechBubble::update(double delay) {
    showTime_ -= delay;
    nextSpeakTime_ -= delay;
    if (showTime_ < 0) speak_.setVisible(false);
    // Both timers start at 0, so the first update with a positive delay already rolls.
    if (nextSpeakTime_ >= 0) return;

    auto& random = Random::getInstance();
    nextSpeakTime_ = random.between(script_.minSpeakTime, script_.maxSpeakTime);
    // A rate of 30 passes on draws 0 to 29; a failed roll still waits out the new interval.
    if (random.between(0, 99) < script_.rate) say(random.pick(script_.chatDesc));
}

void SpeechBubble::say(std::string_view line) {
    label_.setString(line);
    showTime_ = static_cast<double>(Common::utf2tb(line).size()) / kCharactersPerSecond;

    const Size size{label_.getContentSize().width + kPadding, speakBg_.getContentSize().height};
    speakBg_.setContentSize(size);
    speak_.setContentSize(size);
    // A bubble 300 wide gets -220 on the left; beside a head 200 wide it gets 120 on the right.
    const float offset = isLeft_ ? kOverlap - size.width : head_.getContentSize().width - kOverlap;
    speak_.setPositionX(head_.getPositionX() + offset);
    speak_.setVisible(true);
}

}  // namespace moonharbor
