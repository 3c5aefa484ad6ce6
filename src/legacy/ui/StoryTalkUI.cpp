/*
 * Plays a dialogue one line at a time. `setStoryTalk` completes the line before, stores the new
 * one in `line_` and picks an entrance by who spoke last; when the movement ends, `startTyping`
 * has a timer call `typeNext` until `showWholeLine` puts up the formatted text. `showTalkDirect`
 * jumps to that end from any point on the way. `speaker` and `partner` are worked out from
 * `line_`, so the helpers need a line to have been set, and they swap portraits as soon as it
 * changes sides.
 */
#include "legacy/ui/StoryTalkUI.h"

#include "core/base/Stage.h"
#include "core/ui/Markup.h"
#include "core/utils/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::legacy {

using namespace engine::actions;

namespace {

constexpr float kDefaultScale = 0.6f;
constexpr float kPartnerShrink = 0.8f;
constexpr Color kPartnerTint{128, 128, 128};
constexpr double kMoveSeconds = 0.1;
constexpr double kCharacterSeconds = 0.07;
constexpr float kTextWidth = 400;
constexpr float kTextInset = 23;  // from the top of the box

/// The window's right edge, once the owner has scaled the dialogue by the stage's UI scale.
float rightEdge() {
    const auto& stage = Stage::getInstance();
    return stage.width() / stage.uiScale();
}

Vec2 restingPlace(StoryTalkUI::Side side) {
    return {side == StoryTalkUI::DIR_LEFT ? 0 : rightEdge(), 0};
}

}  // namespace

StoryTalkUI::StoryTalkUI()
    : Control("res/common/StoryTalkSkin", {"res/common/StoryTalk.plist"}),
      left_(addChild(make<Sprite>("left"))),
      right_(addChild(make<Sprite>("right"))),
      richText_(addChild(make<RichText2>(), 1)) {
    left_.setFlipX(true);
    // Anchored at its right side, so that `restingPlace` can put it on the window's edge whatever
    // its width.
    right_.setAnchorPoint(1, 0);
    desTxt_.setDimensions(kTextWidth, 0);
    desTxt_.reorder(1);
    richText_.setTextWidth(kTextWidth);
}

void StoryTalkUI::setStoryTalk(std::string desc, std::string iconName, Side dir,
                               std::optional<float> scaleVal) {
    if (!alive()) return;
    // Has to run before `line_` is replaced, since it finishes the old line with the old line's
    // speaker and picture. On the first line it returns at once.
    showTalkDirect();
    const auto previous = std::exchange(
        line_, Line{std::move(desc), std::move(iconName), dir, scaleVal.value_or(kDefaultScale)});
    isTalking_ = true;
    desTxt_.setVisible(false);
    richText_.setVisible(false);

    // The first line brings in box and speaker. A change of side shrinks the former speaker while
    // the new one enters, a new picture on the same side first sends the old one away, and the
    // same speaker goes straight to typing.
    if (!previous) {
        partner().setVisible(false);
        raiseBox();
        enterSpeaker();
    } else if (previous->side != dir) {
        // `partner` is now the one who spoke before. At the default scale it shrinks to 0.8 * 0.6
        // = 0.48, and `settle` later fixes that value and adds the grey.
        partnerScale_ = kPartnerShrink * line().scale;
        partner().runAction(scaleTo(kMoveSeconds, *partnerScale_));
        enterSpeaker();
    } else if (previous->iconName != line().iconName) {
        const auto replace = [this] {
            partner().setVisible(false);
            enterSpeaker();
        };
        // The new picture enters when the old has gone. If the line is completed earlier, `settle`
        // stops this sequence and `replace` does not run, which is why `showTalkDirect` repeats
        // its work.
        speaker().runAction(sequence(spawn(moveTo(kMoveSeconds, wings(dir)), fadeOut(kMoveSeconds)),
                                     call(weakly(this, replace))));
    } else {
        startTyping();
    }
}

void StoryTalkUI::showTalkDirect() {
    if (!isTalking_ || !alive()) return;
    // The speaker may still be waiting for the previous one to leave.
    if (shownIcon_ != line().iconName) partner().setVisible(false);
    // The picture may not have been changed yet, so it is set here before `settle` ends the
    // movements.
    dressSpeaker();
    settle();
    showWholeLine();
}

Vec2 StoryTalkUI::wings(Side side) const {
    const float width = portrait(side).getContentSize().width;
    return {side == DIR_LEFT ? -width / Stage::getInstance().uiScale() : rightEdge() + width, 0};
}

// The box starts its own height below its resting place, transparent, and slides up while it fades
// in. `settle` sets the same end state when the movement is cut short.
void StoryTalkUI::raiseBox() {
    talkBg_.setPositionY(-talkBg_.getContentSize().height);
    talkBg_.setOpacity(0);
    talkBg_.runAction(spawn(moveTo(kMoveSeconds, {talkBg_.getPositionX(), 0}), fadeIn(kMoveSeconds)));
}

void StoryTalkUI::dressSpeaker() {
    const auto picture = engine::SpriteNode::fromFile("res/hero/bicon/" + line().iconName + ".png");
    auto& figure = speaker();
    // A picture that cannot be loaded becomes an empty frame, so the former speaker's picture does
    // not remain.
    figure.setSpriteFrame(picture ? picture->getSpriteFrame() : Sprite::getEmptyFrame());
    // Takes off the grey and, with the next line, the shrunken scale that this portrait may have
    // from its time as partner.
    figure.node().setColor({255, 255, 255});
    figure.setScale(line().scale);
    figure.setVisible(true);
    shownIcon_ = line().iconName;
}

void StoryTalkUI::enterSpeaker() {
    // The picture comes first because `wings` measures the portrait's size to find the starting
    // point.
    dressSpeaker();
    auto& figure = speaker();
    figure.setOpacity(0);
    figure.setPosition(wings(line().side));
    figure.runAction(sequence(spawn(moveTo(kMoveSeconds, restingPlace(line().side)), fadeIn(kMoveSeconds)),
                              call(weakly(this, &StoryTalkUI::startTyping))));
}

// Brings portraits and box to the end of their movements, whether these have finished or not, so
// it can be called at any point of a line.
void StoryTalkUI::settle() {
    for (const Side side : {DIR_LEFT, DIR_RIGHT}) {
        portrait(side).stopAllActions();
        portrait(side).setPosition(restingPlace(side));
        portrait(side).setOpacity(255);
    }
    // The scale is taken out as it is used, so a later call does not apply it again to whoever is
    // partner then.
    if (const auto scale = std::exchange(partnerScale_, {})) {
        partner().setScale(*scale);
        partner().node().setColor(kPartnerTint);
    }
    talkBg_.stopAllActions();
    talkBg_.setPositionY(0);
    talkBg_.setOpacity(255);
}

void StoryTalkUI::startTyping() {
    settle();
    characters_ = Common::utf2tb(Markup::plainText(line().desc));
    typed_ = 0;
    desTxt_.setString("");
    // The timer is stored before the first direct `typeNext`, because a line of one character or
    // none completes in that call, and `showWholeLine` must have this timer to delete. A line of
    // eleven characters completes after ten ticks, about 0.7 seconds.
    typing_ = addTimer([this] { typeNext(); }, kCharacterSeconds, kForever, this);
    typeNext();
}

void StoryTalkUI::typeNext() {
    // The last character arrives with the formatted form.
    if (typed_ + 1 >= characters_.size()) return showWholeLine();
    desTxt_.setString(desTxt_.getString() + characters_[typed_++]);
    desTxt_.setVisible(true);
    // The text's height is subtracted anew for each character, so its top stays 23 below the top
    // of the box while it grows downwards.
    desTxt_.setPosition(textX(),
                        talkBg_.getContentSize().height - desTxt_.getContentSize().height - kTextInset);
}

void StoryTalkUI::showWholeLine() {
    delTimer(typing_);
    // From here `showTalkDirect` does nothing until the next line is set.
    isTalking_ = false;
    desTxt_.setVisible(false);
    richText_.setString(line().desc);
    richText_.setPosition(textX(), talkBg_.getContentSize().height - kTextInset);
    richText_.setVisible(true);
}

// Puts the text beside the speaker's scaled figure. For a picture 300 wide at scale 0.6 the figure
// takes 180, so on the left the text starts at 182. On the right, with the edge at 960, it starts
// at 960 - 180 - 400 + 50 = 430 and its 400 units reach 50 into the figure.
float StoryTalkUI::textX() const {
    const float figure = speaker().getContentSize().width * line().scale;
    return line().side == DIR_LEFT ? figure + 2 : rightEdge() - figure - kTextWidth + 50;
}

}  // namespace moonharbor::legacy
