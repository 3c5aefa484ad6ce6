/*
 * Shows a popup with the chat group's number and three buttons, which copy the number, close the
 * popup or replace the current scene with FaceScene. init completes the label and wires the
 * buttons. From then on blink adds up the frame delays and changes the go button's look each
 * second.
 */
#include "modules/master/ui/MainTipUI.h"

#include "core/base/Stage.h"
#include "core/ui/Controls.h"
#include "core/utils/Common.h"
#include "native/Device.h"
#include "platform/Config.h"
#include "scene/FaceScene.h"

namespace moonharbor {
namespace {

constexpr int kZOrder = 1000;
constexpr std::uint8_t kMaskOpacity = 178;

const std::string& groupNumber() {
    return Config::getInstance().settings.tipGroup;
}

void copyGroupNumber() {
    Device::getInstance().copyToClipboard(groupNumber());
    Common::showMsg("已复制");
}

}  // namespace

void MainTipUI::show(Control& parent) {
    parent.addChild(make<MainTipUI>(), kZOrder);
}

MainTipUI::MainTipUI() : Control("res/master/MainTipSkin", {"res/master/MainTip.plist"}) {}

void MainTipUI::init() {
    child<Image9>("mask").setOpacity(kMaskOpacity);
    // The layout's text stays as a prefix, so a second run on the same popup would append the
    // number twice.
    auto& number = child<Label>("qq.number");
    number.setString(number.getString() + groupNumber());

    child<Button>("qq").addEventListener(Event::Released, copyGroupNumber);
    child<Button>("close").addEventListener(Event::Released, &MainTipUI::removeFromParent, this);
    child<Button>("go").addEventListener(Event::Released,
                                         [] { Stage::getInstance().replaceScene(make<FaceScene>()); });
    addEventListener(Event::Frame, &MainTipUI::blink, this);
    openTimer();
}

void MainTipUI::blink(const FrameRecord& frame) {
    matchTime_ += frame.delay;
    // Cutting to whole seconds sets the beat: 0.9 gives 0 and the normal look, 1.4 gives 1 and the
    // pressed look, and 2.0 is normal again.
    const bool odd = static_cast<int>(matchTime_) % 2 == 1;
    child<Button>("go").setState(odd ? State::Down : State::Normal, true);
}

}  // namespace moonharbor
