/*
 * Lets the player switch between two panels, one per sex, each with a big and a small figure. A
 * button picks its own sex and a panel picks the other one. choose records the sex at once, setSex
 * animates the outgoing panel, and settle then shows the new panel and puts the figures back.
 */
#include "modules/master/ui/SexPicker.h"

#include "engine/action/Actions.h"

namespace moonharbor {
namespace {

using namespace engine::actions;
using MasterDefine::SEX_FEMALE;
using MasterDefine::SEX_MALE;

constexpr double kSwapSeconds = 0.2;
constexpr std::uint8_t kMaskOpacity = 100;

/// Anchors a figure between its feet, where it stands, and answers that place.
Vec2 standOnFeet(Image& figure) {
    figure.setAnchorPoint(0.5f, 0);
    // Half the width makes up for the anchor's move from the left edge to the middle: x 100 and
    // width 200 give 200. A second call would shift the figure again.
    figure.setPositionX(figure.getPositionX() + figure.getContentSize().width / 2);
    return figure.getPosition();
}

void rest(Image& figure, Vec2 place) {
    figure.stopAllActions();
    figure.setScale(1);
    figure.setPosition(place);
}

}  // namespace

// Members are initialised in the order of their declaration, so button must be declared before
// icon, panel before its images, and the images before bigPos and smallPos.
SexPicker::Side::Side(Control& screen, Sex sideSex, const std::string& panelName,
                      const std::string& buttonName, Move bigExit, Move smallExit)
    : sex(sideSex),
      button(screen.child<Button>(buttonName)),
      icon(button.child<Image>(buttonName + "Img")),
      panel(screen.child(panelName)),
      big(panel.child<Image>(panelName + "Big")),
      small(panel.child<Image>(panelName + "Small")),
      smallMask(panel.child<Image>(panelName + "SmallMask")),
      sign(panel.child(panelName + "Sign")),
      bigMove(bigExit),
      smallMove(smallExit),
      bigPos(standOnFeet(big)),
      smallPos(standOnFeet(small)) {}

SexPicker::SexPicker(Control& screen)
    : screen_(screen),
      sides_{Side(screen, SEX_MALE, "boy", "btnBoyIcon", {0.57f, -305}, {1.85f, 65}),
             Side(screen, SEX_FEMALE, "girl", "btnGirlIcon", {0.55f, 315}, {1.75f, -80})} {}

void SexPicker::start(Sex sex) {
    for (Side& side : sides_) {
        const Sex own = side.sex;
        const Sex other = own == SEX_MALE ? SEX_FEMALE : SEX_MALE;
        side.smallMask.setOpacity(kMaskOpacity);
        side.button.addEventListener(
            Event::Released, [this, own] { setSex(own); }, &screen_);
        side.panel.addEventListener(
            Event::Released, [this, other] { setSex(other); }, &screen_);
    }
    choose(sex);
    settle();
}

void SexPicker::setSex(Sex sex) {
    choose(sex);
    for (Side& side : sides_) {
        // Both buttons stay off until settle turns on the one for the sex not chosen.
        side.button.touchEnabled = false;
        // Stopping the actions also drops a settle still pending from an earlier swap, so the new
        // swap ends with its own.
        side.big.stopAllActions();
        side.small.stopAllActions();
        if (side.sex == sex) continue;

        side.sign.setVisible(false);
        side.smallMask.setVisible(false);
        const auto play = [&](Move move) {
            // Both figures aim from the big one's place: on the boy panel, the big figure shrinks
            // to 0.57 at 305 to the left, and the small one grows to 1.85 at 65 to the right.
            return spawn(scaleTo(kSwapSeconds, move.scale),
                         moveTo(kSwapSeconds, side.bigPos + Vec2{move.dx, 0}));
        };
        side.big.runAction(play(side.bigMove));
        side.small.runAction(sequence(play(side.smallMove), call(weakly(&screen_, [this] { settle(); }))));
    }
}

void SexPicker::choose(Sex sex) {
    sex_ = sex;
    for (Side& side : sides_) {
        const bool chosen = side.sex == sex;
        side.button.setState(chosen ? State::Disable : State::Normal);
        side.icon.shader(chosen ? Shader::SHADER_TYPE_GRAY : Shader::Effect{});
    }
}

// Also serves start, which needs the resting state without a swap.
void SexPicker::settle() {
    for (Side& side : sides_) {
        side.panel.setVisible(side.sex == sex_);
        side.button.touchEnabled = side.sex != sex_;
        rest(side.big, side.bigPos);
        rest(side.small, side.smallPos);
        side.sign.setVisible(true);
        side.smallMask.setVisible(true);
    }
}

}  // namespace moonharbor
