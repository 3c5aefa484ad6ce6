#include "modules/master/ui/LoginTipUI.h"

#include "core/ui/Button.h"
#include "core/utils/Common.h"
#include "native/Device.h"
#include "platform/Config.h"

namespace moonharbor {

namespace {

constexpr int kZOrder = 1000;
constexpr std::uint8_t kMaskOpacity = 102;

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

    const std::string message = Config::getInstance().SvrOpenMsg.value_or("");
    if (!message.empty()) child<Label>("commonPop.tipTxt").setString(message);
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
