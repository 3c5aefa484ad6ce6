/*
 * Collects the server, the account and the login type, and hands them to the MasterConnection.
 * setSvr writes the chosen server to Config, and loginToChosenServer reads the address back from
 * there for both the WeChat and the quick login. WeChat login continues in onWXLoginResult once a
 * code arrives, while the login button goes through onLogin and doLogin. checkVersion also
 * finishes in doLogin, but an SDK login only records the channel and the account.
 */
#include "modules/master/ui/MasterLoginUI.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/Stage.h"
#include "core/ui/OneLine.h"
#include "core/utils/Common.h"
#include "core/utils/UserSDK.h"
#include "engine/io/Http.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/ServerDescriptor.h"
#include "native/Device.h"
#include "native/TZWeixin.h"
#include "platform/Config.h"
#include "ui/LoadingBarUI.h"
#include "ui/TipsUI.h"

namespace moonharbor {

namespace {

// From the window's top edge to the picture's bottom edge.
constexpr float kLogoDrop = 300;
constexpr float kArtworkDrop = 1400;

constexpr double kUpdateScreenLinger = 0.2;

MasterConnection& connection() {
    return Master::getInstance().connection();
}

bool loginToChosenServer() {
    const Config& config = Config::getInstance();
    return connection().login(config.ServerIP, config.ServerPort);
}

void onWXLogin() {
    TZ::TZWeixin::getInst().login();
}

void onWXLoginResult(const TZ::WeixinResult& result) {
    // Without a code there is nothing to log in with, so the connection keeps its earlier account
    // and type.
    if (!result.code) return;
    connection().setSDKInfo(*result.code);
    connection().setLoginType(MasterDefine::LOGIN_TYPE_WEIXIN);
    loginToChosenServer();
}

}  // namespace

MasterLoginUI::MasterLoginUI()
    : BaseSceneUI("res/master/LoginSkin", {"res/master/Login-0.plist", "res/master/Login-1.plist"}) {
    name = "MasterLogin";
}

void MasterLoginUI::initUI() {
    // Both pictures hang from the window's top: at a height of 1600 the logo goes to 1300 and the
    // artwork to 200.
    const float top = Stage::getInstance().height();
    child<DisplayObject>("imgLogo").setPositionY(top - kLogoDrop);
    child<DisplayObject>("img02").setPositionY(top - kArtworkDrop);
}

void MasterLoginUI::start() {
    weixin_.addEventListener(Event::Released, onWXLogin);
    child<Button>("phone").addEventListener(Event::Released, onWXLogin);
    if (Device::getInstance().isPhone()) arrangeForPhone();

    buildEditBox();
    fillServerList();
    showOnOneLine(server_, Config::getInstance().SvrName);
    child<Button>("oldLogin.server.showServer")
        .addEventListener(Event::Released, &MasterLoginUI::onShowServer, this);
    login_.addEventListener(Event::Released, &MasterLoginUI::onLogin, this);
}

void MasterLoginUI::arrangeForPhone() {
    auto& weixin = TZ::TZWeixin::getInst();
    weixin.registerScriptHandler(weakly(this, onWXLoginResult));
    weixin_.setVisible(weixin.isInstall());
    weixin_.marginCenter();

    login_.setVisible(Device::getInstance().isIos() && Config::getInstance().SvrIsOnline != 1);
    // buildEditBox adds the edit box to the account row, so hiding the row hides the box as well.
    for (const char* hidden : {"oldLogin.server", "oldLogin.account", "phone", "qq", "weibo"}) {
        child(hidden).setVisible(false);
    }
}

void MasterLoginUI::buildEditBox() {
    const Size field{account_.getSkin()->width, account_.getParent()->getContentSize().height};
    editBox_ = Common::createEditBox(account_, weakly(this, &MasterLoginUI::onEditInput), field);
    child("oldLogin.account").node().addChild(editBox_);
    account_.setVisible(true);
    showAccount("");
}

void MasterLoginUI::onEditInput(engine::EditEvent event) {
    switch (event) {
        // Puts back the text saved when editing last ended, because Return may have emptied the
        // box since.
        case engine::EditEvent::Began: editBox_->setText(lastChatTxt_); break;
        case engine::EditEvent::Changed: showAccount(editBox_->getText()); break;
        case engine::EditEvent::Ended: lastChatTxt_ = editBox_->getText(); break;
        case engine::EditEvent::Return:
            showAccount(editBox_->getText());
            editBox_->setText("");
            break;
    }
    // The two lie on top of each other, so only one of them draws the text.
    account_.setVisible(Device::isSpecialInput() || editBox_->getText().empty());
}

// Squeezes a long account into its row instead of cutting it, so that onLogin can read it whole
// from the label. With room for 200, a text 400 wide gets a scale of 0.5, and one 100 wide keeps
// 1.
void MasterLoginUI::showAccount(const std::string& account) {
    account_.setString(account);
    const float room = account_.getSkin()->width;
    account_.setScaleX(room / std::max(room, account_.getContentSize().width));
}

void MasterLoginUI::fillServerList() {
    // The list is filled again after a fetch, so the rows of the old one go first.
    serverList_.removeAllItem();
    for (const ServerEntry& entry : Config::getInstance().SvrList) {
        Control& item = *serverList_.getItemByNum(serverList_.addItem());
        showOnOneLine(item.child<Label>("serverIP"), entry.name);
        // The entry is captured by value, because the handler outlives this loop and a later fetch
        // may replace the list in Config.
        const auto choose = [this, entry] {
            setSvr(entry);
            serverList_.setVisible(false);
        };
        item.addEventListener(Event::Released, choose, this);
    }
    serverList_.setVisible(false);
}

void MasterLoginUI::onShowServer() {
    serverList_.setVisible(!serverList_.isVisible());
}

const ServerEntry& MasterLoginUI::setSvr(std::optional<ServerEntry> svr) {
    // The entry is kept in svr_ and the returned reference points into it, so the next setSvr
    // changes what an earlier caller still holds. Config gets the entry completed by withDefaults,
    // while svr_ keeps it as given.
    const ServerEntry& chosen = svr ? svr_.emplace(std::move(*svr)) : svr_.emplace(preferredServer());
    Config::getInstance().setSvr(chosen.withDefaults());
    showOnOneLine(server_, chosen.name);
    return chosen;
}

void MasterLoginUI::onLogin() {
    const Device& device = Device::getInstance();
    const std::string& typed = account_.getString();
    const std::string& account = typed.empty() ? Config::getInstance().settings.defaultAccount : typed;
    // A phone identifies itself by its device id. Elsewhere the typed account counts, with the
    // configured default in place of an empty field.
    connection().setPAccount(device.isPhone() ? device.getDeviceId() : account);
    connection().setLoginType(MasterDefine::LOGIN_TYPE_QUICK);
    if (!account.empty()) doLogin();
}

void MasterLoginUI::doLogin() {
    if (!loginToChosenServer()) Common::showMsg("登录失败");
}

void MasterLoginUI::requestServerList() {
    const auto onAnswer = [this](const engine::HttpResponse& response) {
        // A failed request and an answer that cannot be parsed are treated alike: the rows and the
        // chosen server stay as they were, and confirming the message sends the request again.
        if (const auto answer = response.ok() ? ServerDescriptor::parseList(response.body) : std::nullopt) {
            // The answer has to be stored first, since fillServerList takes its rows from Config.
            answer->configSvr();
            fillServerList();
            setSvr();
        } else {
            TipsUI::showTipsOnlyConfirm("网络不太好哦,请重试")
                .addEventListener(Event::Confirm, &MasterLoginUI::requestServerList, this);
        }
    };
    engine::Http::getInstance().send(descriptorRequest(), weakly(this, onAnswer));
}

void MasterLoginUI::checkVersion() {
    const ServerEntry& server = svr_ ? *svr_ : setSvr();
    // Maintenance stops the check unless Debug is set. Confirming only fetches a new list; nothing
    // here resumes the check afterwards.
    if (server.state == ServerEntry::kStateMaintenance && !Config::getInstance().Debug) {
        TipsUI::showTipsOnlyConfirm("服务器维护中")
            .addEventListener(Event::Confirm, &MasterLoginUI::requestServerList, this);
        return;
    }
    saveHistorySvr(server);
    setVisible(false);

    LoadingBarUI& screen = Stage::getInstance().currentScene().addChild(make<LoadingBarUI>());
    const auto carryOn = [this, &screen] {
        screen.removeFromParent();
        setVisible(true);
        doLogin();
    };
    // These callbacks run after this method has returned, so carryOn is captured by copy. When an
    // update was needed, the login screen stays hidden and the SDK is logged out. Otherwise the
    // update screen lingers for 0.2 seconds before carryOn removes it and logs in.
    const auto onEnded = [this, &screen, carryOn](const UpdateEndedRecord& result) {
        if (result.needUp) return UserSDK::logout();
        screen.addTimer(carryOn, kUpdateScreenLinger, 1, this);
        screen.openTimer();
    };
    // Listening begins before the update does, so that an end reported at once is not missed.
    screen.addEventListener(LoadingBarUI::UpdateEnded, onEnded, this);
    screen.startUpdate();
}

void MasterLoginUI::onSDKLogin() {
    UserSDK& sdk = UserSDK::getInstance();
    // This method is also its own InitOK handler. Clearing the listeners first keeps a repeated
    // call from registering the login handler twice, and drops the InitOK handler once it has
    // served.
    sdk.removeEventListeners(this);
    sdk.addEventListener(UserSDK::Event_Login, &MasterLoginUI::onSDKLoginResult, this);
    if (UserSDK::isInitOK()) {
        UserSDK::login();
    } else {
        sdk.addEventListener(UserSDK::Event_InitOK, &MasterLoginUI::onSDKLogin, this);
    }
}

void MasterLoginUI::onSDKLoginResult(const SdkResult& result) {
    if (result.ret != UserSDK::RET_OK) return Common::showMsg("登录失败");
    Config& config = Config::getInstance();
    // atoi gives 0 for a channel id that does not begin with a number.
    config.ChannelId = std::atoi(result.data.channelId.c_str());
    config.ChannelName = result.data.channelLabel;
    setLoginStatus(result.data.pAccount);
}

void MasterLoginUI::onReset() {
    UserSDK::logout();
    setLoginStatus("");
}

void MasterLoginUI::setLoginStatus(std::string pAccount) {
    // The label comes first, because the move below leaves pAccount with an unspecified value.
    showAccount(pAccount);
    connection().setPAccount(std::move(pAccount));
}

}  // namespace moonharbor
