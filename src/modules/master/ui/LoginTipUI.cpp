/*
 * Puts the server's opening message into a popup over a translucent mask. show builds the popup
 * and adds it to the parent, initUI hides its buttons and passes a non-empty message on, and
 * showNotice fits the text and stretches the panel around it. The handlers are still attached to
 * the hidden buttons.
 */
#include "modules/master/ui/LoginTipUI.h"

#include <algorithm>

#include "core/ui/Button.h"
#include "core/ui/Image9.h"
#include "core/ui/InBox.h"
#include "core/utils/Common.h"
#include "native/Device.h"
#include "platform/Config.h"

namespace moonharbor {

namespace {

constexpr int kZOrder = 1000;
constexpr std::uint8_t kMaskOpacity = 102;
/// How far the notice's panel may grow upward for a long notice, in design pixels.
constexpr float kMostGrowth = 320;

}  // namespace

LoginTipUI::LoginTipUI() : BaseSceneUI("res/master/LoginTipSkin", {"res/master/LoginTip.plist"}) {}

LoginTipUI& LoginTipUI::show(Control& parent) {
    return parent.addChild(make<LoginTipUI>(), kZOrder);
}

void LoginTipUI::initUI() {
    child<DisplayObject>("mask").setOpacity(kMaskOpacity);
    for (const char* button : {"commonPop.ok", "commonPop.close", "commonPop.cancel"}) {
        child(button).setVisible(false);
    }
    child("commonPop.ok").marginCenter();

    // An absent message counts as an empty one; in both cases the layout's own text stays.
    const std::string message = Config::getInstance().SvrOpenMsg.value_or("");
    if (!message.empty()) showNotice(message);
}

void LoginTipUI::showNotice(std::string_view notice) {
    auto& text = child<Label>("commonPop.tipTxt");
    const Skin& box = *text.getSkin();
    const float height = showInBox(text, notice, {box.width, box.height + kMostGrowth});
    // Text that fits gives a growth of 0. With a box 200 high, a text of 260 makes the panel 60
    // taller.
    const float growth = std::max(0.f, height - box.height);
    // Centres the text in the grown box: with a box of 200, a text of 100 sits 50 above box.y, and
    // one of 260 sits at box.y.
    text.setPositionY(box.y + (box.height + growth - height) / 2);

    auto& panel = child<Image9>("commonPop.tipBg");
    panel.setContentSize({panel.getSkin()->width, panel.getSkin()->height + growth});
    // These belong to the panel's top edge, so they rise by as much as it grew.
    for (const char* above : {"commonPop.title", "commonPop.close"}) {
        auto& part = child<DisplayObject>(above);
        part.setPositionY(part.getPositionY() + growth);
    }
}

void LoginTipUI::initUIEvent() {
    child<Button>("commonPop.ok").addEventListener(Event::Released, onOK);
    child<Button>("commonPop.cancel").addEventListener(Event::Released, &LoginTipUI::onClose, this);
    child<Button>("commonPop.close").addEventListener(Event::Released, &LoginTipUI::onClose, this);
}

void LoginTipUI::onOK() {
    Common::showMsg("请继续关注");
    const Device& device = Device::getInstance();
    if (device.isPhone()) device.openURL(Config::getInstance().settings.homePage);
}

void LoginTipUI::onClose() {
    removeFromParent();
}

}  // namespace moonharbor
