/*
 * Gets from the logo to the login scene by way of the server choice. `start` asks for the server
 * descriptor, both ways of sending end in `doResult`, and a usable answer is stored before a
 * server is chosen and the login scene shown. A failed request offers a retry instead.
 * `startFromHandOver` is a separate way in that skips the descriptor and tries a server handed
 * over by another application.
 */
#include "scene/LogoScene.h"

#include <charconv>

#include "core/base/Sprite.h"
#include "core/base/Stage.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/ServerDescriptor.h"
#include "native/Device.h"
#include "native/TZApple.h"
#include "native/TZWeixin.h"
#include "platform/Config.h"
#include "scene/LoginScene.h"
#include "ui/TipsUI.h"

namespace moonharbor {

namespace {

constexpr int kLogoDepth = -100;
constexpr float kStoppingTextDrop = 50;

void goLogin() {
    Stage::getInstance().showScene(make<LoginScene>());
}

void chooseServer() {
    Config::getInstance().setSvr(preferredServer());
    goLogin();
}

/// A notice that nothing can close.
void stopOn(const std::string& text) {
    TipsUI& tips = TipsUI::showTipsOnlyConfirm(text);
    // With the confirm button hidden, the notice has nothing left to press, so the start goes no
    // further.
    tips.confirm.setVisible(false);
    tips.txtneirong.setPositionY(tips.txtneirong.getPositionY() - kStoppingTextDrop);
}

}  // namespace

LogoScene::LogoScene() : Scene("logo") {}

void LogoScene::init() {
    const char* file =
        Config::getInstance().PlatformName == "c360" ? "res/master/logo-360.png" : "res/master/logo.png";
    const auto logo = Sprite::create("loginbg", file);
    require(logo != nullptr, file);
    addChild(logo, kLogoDepth).setAnchorPoint(0.5, 0.5);
    placeLogo();
}

void LogoScene::onWindowResized() {
    Scene::onWindowResized();
    placeLogo();
}

void LogoScene::placeLogo() {
    const Stage& stage = Stage::getInstance();
    auto& logo = child("loginbg");
    logo.setPosition(stage.width() / 2, stage.height() / 2);
    // Only the width sets the scale: a stage 960 wide and a picture 640 wide give 1.5, whatever
    // the heights.
    logo.setScale(stage.width() / logo.getContentSize().width);
}

void LogoScene::start() {
    getServerList();
}

void LogoScene::getServerList() {
    const Config& config = Config::getInstance();
    // The Config constructor puts one test server in the list, so "win" goes straight to login
    // unless the list has been emptied.
    if (config.PlatformName == "win" && !config.SvrList.empty()) return chooseServer();

    if (Device::getInstance().isIos()) {
        auto& apple = TZ::TZApple::getInst();
        apple.registerScriptHandler(weakly(
            this, [this](const TZ::AppleResult& result) { doResult(result.status, result.response); }));
        apple.sendHttp("GET", descriptorAddress());
    } else {
        engine::Http::getInstance().send(descriptorRequest(),
                                         weakly(this, [this](const engine::HttpResponse& answer) {
                                             doResult(answer.status, answer.body);
                                         }));
    }
}

void LogoScene::doResult(int status, const std::string& response) {
    // A bad status and an unreadable body both end up as no answer, and so share the retry below.
    const auto answer =
        status == engine::HttpResponse::kOk ? ServerDescriptor::parse(response) : std::nullopt;
    if (!answer) {
        TipsUI::showTipsOnlyConfirm("网络不太好哦,请检查后重试")
            .addEventListener(Event::Confirm, &LogoScene::getServerList, this);
        return;
    }

    // The answer is captured by copy because the player may confirm long after this method has
    // returned. `configSvr` comes first, as `setSvr` falls back on what the Global fields hold by
    // then.
    const auto goOn = [answer] {
        answer->configSvr();
        chooseServer();
    };
    // The order sets the precedence: a refused version beats any message, and `msg` beats
    // `warnMsg`. Of the three notices only `msg` lets the player go on.
    if (answer->isVersionRefused) {
        stopOn(answer->clientDesc.empty() ? "当前版本不可用，请重新下载最新版本" : answer->clientDesc);
    } else if (!answer->msg.empty()) {
        TipsUI::showTipsOnlyConfirm(answer->msg).addEventListener(Event::Confirm, goOn, this);
    } else if (!answer->warnMsg.empty()) {
        stopOn(answer->warnMsg);
    } else {
        goOn();
    }
}

void startFromHandOver() {
    const auto& weixin = TZ::TZWeixin::getInst();
    trace("hand-over parameters: {}", weixin.getParams());

    const std::string& portText = weixin.getPort();
    int port = 0;
    // Text that is empty or does not start with a number leaves the port at 0, which counts as no
    // hand-over.
    std::from_chars(portText.data(), portText.data() + portText.size(), port);
    const bool handedOver = !weixin.getHost().empty() && port != 0 && Device::getInstance().isPhone();
    // The login is tried only with a complete hand-over on a phone; if it reports false, the login
    // scene follows as well.
    if (!handedOver || !Master::getInstance().connection().autoLogin(weixin.getHost(), port)) goLogin();
}

}  // namespace moonharbor
