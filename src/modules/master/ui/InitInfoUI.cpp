#include "modules/master/ui/InitInfoUI.h"

#include <algorithm>
#include <charconv>

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/ui/OneLine.h"
#include "core/utils/Common.h"
#include "modules/master/Master.h"
#include "modules/master/Protocol.h"
#include "modules/master/SensitiveFilter.h"
#include "modules/master/ui/Backdrop.h"

namespace moonharbor {
namespace {

using engine::EditEvent;
using MasterDefine::MAX_NAME;

constexpr Size kNameBox{684, 90};
constexpr Size kShareBox{613, 90};
constexpr float kShoreHeight = 190;  // the part of the layout below the form that can be spared

/// Only a whole number that fits is an id: a cut or wrapped one could name another inviter.
std::optional<int> parseInviteId(std::string_view code) {
    int id = 0;
    const auto [end, error] = std::from_chars(code.begin(), code.end(), id);
    if (error != std::errc() || end != code.end()) return std::nullopt;
    return id;
}

}  // namespace

InitInfoUI::InitInfoUI() : BaseSceneUI("res/master/InitInfoSkin", {"res/master/InitInfo-0.plist"}) {}

void InitInfoUI::initUI() {
    fadeOrnaments(*this, "background", 3);
    initName();
    sexPicker_.start(Master::getInstance().player().tmpSex);
    initShare();
    child<Button>("btnOk").addEventListener(Event::Click, &InitInfoUI::onFinish, this);
}

// The screen fills the window's width. A wide window crops sky and shore, and the title and the credit line
// keep to its edges.
void InitInfoUI::onWindowResized() {
    const Stage& stage = Stage::getInstance();
    const float spare = stage.height() / stage.uiScale() - getSkin()->height;
    const float below = std::max(spare / 2, -kShoreHeight);
    setScale(stage.uiScale());
    setPosition(0, below * stage.uiScale());

    Control& title = child("title");
    title.setPositionY(title.getSkin()->y + spare - below);
    auto& credit = child<Label>("tips01");
    credit.setPositionY(credit.getSkin()->y - below);
}

void InitInfoUI::initName() {
    nameEditBox_ = Common::createEditBox(nameInput_, weakly(this, &InitInfoUI::onNameEdit), kNameBox);
    nameEditBox_->setMaxLength(MAX_NAME);
    child("roleName").node().addChild(nameEditBox_);
    setName(Master::getInstance().player().tmpName);
}

// A proposal longer than the box allows is cut where the box cuts it, so that what OK sends is what the
// player sees and can edit.
void InitInfoUI::setName(const std::string& nickname) {
    nameEditBox_->setText(nickname);
    showName();
    nameTips_.setVisible(nameEditBox_->getText().empty());
}

void InitInfoUI::showName() {
    showOnOneLine(nameInput_, nameEditBox_->getText());
}

void InitInfoUI::onNameEdit(EditEvent event) {
    switch (event) {
        case EditEvent::Began: nameTips_.setVisible(false); break;
        case EditEvent::Changed:
        case EditEvent::Return: showName(); break;
        case EditEvent::Ended: nameTips_.setVisible(nameEditBox_->getText().empty()); break;
    }
}

void InitInfoUI::initShare() {
    auto& shareIdInput = share_.child<Label>("shareIdInput");
    const auto onEdit = [this, &shareIdInput](EditEvent) {
        shareIdInput.setString(shareIdEditBox_->getText());
    };
    shareIdEditBox_ = Common::createEditBox(shareIdInput, weakly(this, onEdit), kShareBox);
    share_.node().addChild(shareIdEditBox_);
    showShare(false);

    auto& line = child<Button>("btnShareLine");
    line.setOpacity(1);
    line.addEventListener(
        Event::Released, [this] { showShare(true); }, this);
    // Either button keeps the code that was typed.
    for (const auto* button : {"btnShareOk", "btnShareCancel"}) {
        share_.child<Button>(button).addEventListener(
            Event::Released, [this] { showShare(false); }, this);
    }
}

void InitInfoUI::showShare(bool shown) {
    share_.setVisible(shown);
    nameEditBox_->setVisible(!shown);
}

void InitInfoUI::showTip(std::string_view text) {
    Common::showMsg(text);
}

void InitInfoUI::setSex(std::optional<MasterDefine::Sex> sex) {
    sexPicker_.setSex(sex.value_or(Master::getInstance().player().tmpSex));
}

void InitInfoUI::onDice() {
    setName(Common::randomRoleName());
}

void InitInfoUI::onFinish() {
    if (share_.isVisible()) return;
    // The label may show the name shortened; the box holds it whole.
    const std::string nickname = nameEditBox_->getText();
    const int width = Common::utf8LenBy1Word2Letter(nickname);
    if (width < 1) return Common::showMsg("昵称不能为空");
    if (width > MAX_NAME) return Common::showMsg("昵称不能超过%d个中文或%d个英文字", MAX_NAME / 2, MAX_NAME);
    if (SensitiveFilter::getInstance().hasSensitiveWord(nickname)) return Common::showMsg("昵称不合法");

    Network::sendMsg(CGInitInfo{.name = nickname,
                                .sex = sexPicker_.sex(),
                                .inviteId = parseInviteId(share_.child<Label>("shareIdInput").getString())});
}

}  // namespace moonharbor
