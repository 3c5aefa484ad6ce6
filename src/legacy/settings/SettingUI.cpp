/*
 * Fills the settings card from the player's records and turns its buttons into requests to the
 * server. A new name or portrait is not applied here: it goes out as a message, and
 * SettingsEventHandler calls onFinishRename or onFinishChkBody once the records hold the answer.
 * setAttr and refreshGuildInfo read those records afresh, so the records must be updated before
 * either is called. The rename, portrait and gift-code blocks start hidden and are opened over the
 * card by its buttons.
 */
#include "legacy/settings/SettingUI.h"

#include "core/utils/Toasts.h"
#include "core/utils/Widgets.h"
#include "legacy/config/IconConfig.h"
#include "legacy/hero/BaseMath.h"
#include "legacy/hero/Hero.h"
#include "legacy/item/ItemCmd.h"
#include "legacy/ports/Announce.h"
#include "legacy/ports/GuildData.h"
#include "legacy/ports/PublicLogic.h"
#include "legacy/settings/Protocol.h"
#include "legacy/ui/ActionUI.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/Cells.h"
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/Questions.h"
#include "legacy/ui/ScreenRegistry.h"
#include "modules/master/Master.h"
#include "modules/master/Protocol.h"
#include "modules/master/SensitiveFilter.h"
#include "platform/Config.h"
#include "ui/WaittingUI.h"

namespace moonharbor::legacy {

using engine::EditEvent;
using MasterDefine::MAX_NAME;

namespace {

constexpr int kBodyColumns = 5;
constexpr Vec2 kBodyLift{0, 5};
constexpr double kGiftCodeSeconds = 5;

CommonGrid& showMirroredBody(Control& cell, int bodyId) {
    auto& grid = CommonGrid::bind(cell);
    grid.setBodyIcon(bodyId);
    grid.icon().setFlippedX(true);
    return grid;
}

void fillBodyCell(Control& cell, const BodyConfig::Row& body) {
    auto& grid = showMirroredBody(cell, body.id);
    grid.icon().setPosition(grid.icon().getPosition() + kBodyLift);

    auto& lock = cell.child<DisplayObject>("lock");
    // Decided once, when the screen is built: a hero gained while it is open leaves its cell
    // locked until the screen is made again.
    if (Hero::getInstance().getHero(body.hero)) {
        lock.setVisible(false);
        cell.addEventListener(Event::Released, [id = body.id] { Network::sendMsg(CGChangeBody{id}); });
    } else {
        lock.setTop();
        grid.shader(Shader::SHADER_TYPE_GRAY);
        cell.addEventListener(Event::Released, [hero = body.hero] {
            Common::showMsg("获得%s才能激活该头像哦", Hero::getCNameByName(hero).value_or(""));
        });
    }
}

// Returns the text to show, or nullopt when the name may be sent. The first failing check wins,
// and the length is the number of pieces that utf2tb splits the name into.
std::optional<std::string> refusalOf(const std::string& nickname) {
    if (nickname.empty()) return "昵称不能为空";
    if (std::ssize(Common::utf2tb(nickname)) > MAX_NAME)
        return Common::format("最多可输入%d个字符", MAX_NAME);
    if (SensitiveFilter::getInstance().hasSensitiveWord(nickname)) return "名字不合法";
    return std::nullopt;
}

// Asks for the cost of the next level: a player at level 9 with 30 points sees "30/100" if level
// 10 needs 100. With no figure for that level, the points stand alone.
std::string experienceText(const PlayerFields& player) {
    const auto needed = BaseMath::getHumanLvUpExp(player.lv + 1);
    return needed ? Common::format("%d/%d", player.exp, *needed) : std::to_string(player.exp);
}

}  // namespace

SettingUI::SettingUI()
    : Control("res/master/SettingSkin", {"res/master/Setting.plist", "res/common/an.plist"}) {}

void SettingUI::init() {
    for (auto* block : {&exchange_, &rename_, &bodies_}) {
        block->setVisible(false);
    }
    initMainButtons();
    initRename();
    createBodyList();
    initGuild();
    initExchange();
    // Comes last because it writes to nameBox_, which exists only after initRename.
    setAttr();
}

void SettingUI::onClick(std::string_view button, std::function<void()> action) {
    child(button).addEventListener(Event::Click, std::move(action), this);
}

void SettingUI::initMainButtons() {
    closeOnClick(*this, "main.close");
    onClick("main.chkName", [this] {
        // Starts from the current name each time, since cancelling leaves the abandoned text in
        // the box.
        nameBox_->setText(Master::getInstance().getName());
        rename_.setVisible(true);
    });
    onClick("main.chkBody", [this] { ActionUI::show(bodies_, ActionUI::Effect::Scale); });
    onClick("main.exchange", [this] { exchange_.setVisible(true); });
    onClick("main.herotujian", [] { Common::showMsg("功能暂未开放"); });
    onClick("main.setting", [] { ScreenRegistry::getInstance().addChildUI("src/modules/master/ui/System"); });
    onClick("main.announce", [] {
        ScreenRegistry::getInstance().addUI("src/modules/announce/ui/AnnounceUI",
                                            Announce::getInstance().getLoginAnnounce());
    });
}

void SettingUI::setAttr() {
    const auto& player = PlayerFields::getInstance();
    const std::string& nickname = Master::getInstance().getName();
    showMirroredBody(main_.child("bodyGrid"), player.bodyId);
    main_.child<Label>("nameLabel").setString(nickname);
    main_.child<Label>("lvLabel").setString(player.lv);
    main_.child<Label>("maxLvLabel").setString(MasterDefine::MAX_LV);
    main_.child<Label>("expLabel").setString(experienceText(player));
    main_.child<Label>("flowerCnt").setString(player.flowerCount);
    nameBox_->setText(nickname);
}

void SettingUI::initRename() {
    auto& field = rename_.child<Label>("nameLabel");
    nameBox_ = Common::createEditBox(field, weakly(this, [this](EditEvent event) {
                                         if (event == EditEvent::Began) tip_.setVisible(false);
                                     }));
    nameBox_->setMaxLength(MAX_NAME);
    rename_.node().addChild(nameBox_);
    // The label served only as the model for the edit box; left visible, its text would show along
    // with the box's.
    field.setVisible(false);
    tip_.setVisible(false);
    Common::setLabelCenter(tip_);

    onClick("chkName.cancel", [this] { closeRename(); });
    onClick("chkName.confirm", [this] { onConfirmName(); });
    onClick("chkName.dice", [this] { nameBox_->setText(Common::randomRoleName()); });
}

// Settles locally what needs no server: a refused name gets its tip, and an unchanged one closes
// the block as a success. With renameCnt at 0 the request is sent at once; after that the player
// is asked first, because it costs diamonds. The block stays open until the reply reaches
// onFinishRename.
void SettingUI::onConfirmName() {
    const std::string nickname = nameBox_->getText();
    if (const auto refusal = refusalOf(nickname)) return onFinishRename(false, *refusal);
    if (nickname == Master::getInstance().getName()) return onFinishRename(true);

    tip_.setString("");
    if (PlayerFields::getInstance().renameCnt == 0) return Network::sendMsg(CGRename{nickname});
    askBeforeSending(Common::format("改名需花费%d钻石,是否继续?", MasterDefine::RENAME_RMB),
                     CGRename{nickname});
}

void SettingUI::onFinishRename(bool isSuccess, std::string_view tip) {
    tip_.setVisible(true);
    if (!isSuccess) return tip_.setString(tip);
    // Takes the name from Master, so the handler must have refreshed it before calling here.
    setAttr();
    closeRename();
}

void SettingUI::closeRename() {
    tip_.setString("");
    rename_.setVisible(false);
}

void SettingUI::createBodyList() {
    // Not needed, as a tap on the mask that ActionUI::show lays behind the grid closes it.
    bodies_.child("close").setVisible(false);
    const auto cells = layOutCells(bodies_.child<List>("body"), std::size(BodyConfig::kRows), kBodyColumns);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        fillBodyCell(*cells[index], BodyConfig::kRows[index]);
    }
}

void SettingUI::onFinishChkBody() {
    ActionUI::hide(bodies_, ActionUI::Effect::Scale);
    setAttr();
}

void SettingUI::initGuild() {
    onClick("main.quitGuild", [] { askBeforeSending("确定退出公会?", CGGuildQuit{}); });
    onClick("main.destroyGuild", [] { askBeforeSending("确定解散公会?", CGGuildDestroy{}); });
    onClick("main.joinGuild", [] {
        if (PublicLogic::checkModuleOpen("guild")) ItemCmd::getInstance().run("oGuild");
    });

    if (PlayerFields::getInstance().guildId <= 0) return refreshGuildInfo();
    // Hides all three buttons while the query is under way, because the answer brings the position
    // that decides between destroyGuild and quitGuild.
    setGuildOpVisible();
    Network::sendMsg(CGGuildInfoQuery{});
}

void SettingUI::refreshGuildInfo() {
    main_.child<Label>("txtGuildName").setString(GuildData::getGuildName());
    if (PlayerFields::getInstance().guildId <= 0) return setGuildOpVisible("joinGuild");
    const bool leads = GuildData::getInstance().getGuildPos() == GuildDefine::GUILD_LEADER;
    setGuildOpVisible(leads ? "destroyGuild" : "quitGuild");
}

void SettingUI::setGuildOpVisible(std::string_view op) {
    for (const std::string_view button : {"joinGuild", "quitGuild", "destroyGuild"}) {
        // An empty op equals none of the names, so all three are hidden.
        main_.child(button).setVisible(button == op);
    }
}

void SettingUI::initExchange() {
    codeBox_ =
        Common::createEditBox(exchange_.child<Label>("codeLabel"), weakly(this, [this](EditEvent event) {
                                  // Puts back the text last entered. exchangeCode_ lives as long
                                  // as the screen, so opening the block again and tapping the box
                                  // starts from the previous code, even one already sent.
                                  if (event == EditEvent::Began) codeBox_->setText(exchangeCode_);
                                  if (event == EditEvent::Ended) exchangeCode_ = codeBox_->getText();
                              }));
    exchange_.node().addChild(codeBox_);
    onClick("exchange.confirm", [this] { onConfirmCode(); });
}

void SettingUI::onConfirmCode() {
    if (const std::string code = codeBox_->getText(); !code.empty()) {
        WaittingUI::create(PacketID::GC_GIFT_CODE, kGiftCodeSeconds);
        Network::sendMsg(CGGiftCode{code, Config::getInstance().SvrId});
    }
    // Reached with an empty code too, which sends nothing and just closes the block.
    exchange_.setVisible(false);
}

}  // namespace moonharbor::legacy
