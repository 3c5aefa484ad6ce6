/*
 * Tests the settings screen with its blocks for renaming, portraits and gift codes, its guild
 * button and its links to other screens. A test opens the screen on an empty scene, taps through
 * it, and checks the request sent as well as what the reply changes. sent() forgets what it has
 * returned, so each check covers only the time since the last one.
 */
#include "SocialTest.h"
#include "legacy/hero/BaseMath.h"
#include "legacy/settings/SettingUI.h"
#include "legacy/ui/CommonGrid.h"
#include "modules/master/Master.h"
#include "platform/Config.h"
#include "ui/WaittingUI.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingTest : public SocialTest {
protected:
    // The screen is not opened here, because some tests must first set values that it reads on
    // opening, such as the experience or the guild.
    SettingTest() { showEmptyScene(); }

    static bool isOpen(std::string_view block) { return find("Setting").child(block).isVisible(); }

    void rename(const std::string& name) {
        // A refused name leaves the block open, so a second attempt must not tap the button again.
        if (!isOpen("chkName")) tap("main.chkName");
        boxIn("chkName").setText(name);
        tap("chkName.confirm");
    }

    static std::vector<std::string> guildButtons() {
        std::vector<std::string> names{"joinGuild", "quitGuild", "destroyGuild"};
        std::erase_if(names, [](const std::string& name) { return !shown(name); });
        return names;
    }
};

TEST_F(SettingTest, ShowsThePlayersCard) {
    game.player.exp = 3200;
    auto& settings = open<SettingUI>();
    saveScreen("Setting");
    EXPECT_EQ(textOf("main.nameLabel"), "阿月");
    EXPECT_EQ(textOf("expLabel"), "3200/" + std::to_string(BaseMath::getHumanLvUpExp(31).value()));
    EXPECT_EQ(textOf("flowerCnt"), "12");

    // There is no next level to reach at the maximum, so the label drops the slash and the amount
    // needed.
    game.player.lv = MasterDefine::MAX_LV;
    settings.setAttr();
    EXPECT_EQ(textOf("expLabel"), "3200");

    tap("herotujian");
    EXPECT_EQ(lastToast(), "功能暂未开放");
    tap("main.close");
    settle();
    EXPECT_FALSE(shown("Setting"));

    // Replies that come after the screen has closed still have to update the player.
    send(GCRename{0, "晚到", 1});
    send(GCChangeBody{0, 2});
    EXPECT_EQ(Master::getInstance().getName(), "晚到");
    EXPECT_EQ(game.player.bodyId, 2);
}

TEST_F(SettingTest, RenamesFreeOnceAndThenAsksForDiamonds) {
    open<SettingUI>();
    tap("main.chkName");
    // Lets the box take more than the allowed length, so that the name of 13 characters reaches
    // the check behind the confirm button.
    boxIn("chkName").setMaxLength(0);
    for (const auto& [name, tip] : {std::pair{"", "昵称不能为空"},
                                    {"一二三四五六七八九十甲乙丙", "最多可输入12个字符"},
                                    {"我是管理员", "名字不合法"}}) {
        rename(name);
        EXPECT_EQ(textOf("tipLabel"), tip);
    }
    saveScreen("SettingRename");
    // Typing removes the old tip. Confirming the name that the player already has just closes the
    // block, without a request.
    typeIn("chkName", "阿月");
    EXPECT_FALSE(shown("tipLabel"));
    tap("chkName.confirm");
    EXPECT_FALSE(isOpen("chkName"));
    EXPECT_THAT(sent(), IsEmpty());

    // Exactly 12 characters are accepted. A name already in use keeps the block open with a tip,
    // and only a successful reply closes it.
    rename("一二三四五六七八九十甲乙");
    EXPECT_EQ(await<CGRename>().name, "一二三四五六七八九十甲乙");
    send(GCRename{MasterDefine::RET_NAME_EXIST});
    EXPECT_EQ(textOf("tipLabel"), "昵称已存在");
    send(GCRename{0, "潮生", 1});
    EXPECT_FALSE(isOpen("chkName"));
    EXPECT_EQ(textOf("main.nameLabel"), "潮生");

    // The free rename is used up, so the request now waits for the answer about the price. After a
    // refusal the block is still open, and the dice can fill in another name.
    rename("汐落");
    EXPECT_TRUE(isShowing("改名需花费100钻石,是否继续?"));
    tap("Tips.no");
    EXPECT_THAT(sent(), IsEmpty());
    tap("dice");
    const std::string rolled = boxIn("chkName").getText();
    EXPECT_NE(rolled, "汐落");
    tap("chkName.confirm");
    tap("Tips.yes");
    EXPECT_EQ(await<CGRename>().name, rolled);
}

TEST_F(SettingTest, OffersThePortraitsOfOwnedHeroes) {
    open<SettingUI>();
    // Looks the icon up afresh on each call, so comparing two results tells whether the picture
    // has changed.
    const auto portrait = [] { return CommonGrid::bind(find("bodyGrid")).icon().getTexture(); };
    const auto before = portrait();
    tap("main.chkBody");
    settle();
    saveScreen("SettingBodies");

    const auto& bodies = find<List>("chkBody.body");
    // This portrait belongs to a hero that the player lacks, so the tap explains that and sends
    // nothing.
    tap(bodies.getItem(2, "grid3"));
    EXPECT_EQ(lastToast(), "获得珊瑚才能激活该头像哦");
    EXPECT_THAT(sent(), IsEmpty());

    tap(bodies.getItem(2, "grid1"));
    EXPECT_EQ(await<CGChangeBody>().bodyId, 6);
    // The packet names portrait 6, but code 1 is a failure: the player keeps portrait 3 and the
    // block stays open for another choice.
    send(GCChangeBody{1, 6});
    settle();
    EXPECT_TRUE(isOpen("chkBody"));
    EXPECT_EQ(game.player.bodyId, 3);

    send(GCChangeBody{0, 6});
    settle();
    EXPECT_EQ(lastToast(), "成功更换头像");
    EXPECT_FALSE(isOpen("chkBody"));
    EXPECT_NE(portrait(), before);
}

TEST_F(SettingTest, TheGuildButtonFollowsThePlayersPosition) {
    // Has to be set before the screen opens, since opening it sends the query. No button shows
    // until the reply tells the player's position.
    game.player.guildId = 7;
    open<SettingUI>();
    EXPECT_THAT(sent(), ElementsAre(PacketID::CG_GUILD_INFO_QUERY));
    EXPECT_THAT(guildButtons(), IsEmpty());

    // The leader may only destroy the guild, and a member at position 3 may only quit it. Each new
    // reply has to hide the button of the one before.
    for (const auto& [pos, button, request] :
         {std::tuple{GuildDefine::GUILD_LEADER, "destroyGuild", PacketID::CG_GUILD_DESTROY},
          {3, "quitGuild", PacketID::CG_GUILD_QUIT}}) {
        send(GCGuildInfoQuery{7, "灯塔守望", pos});
        EXPECT_THAT(guildButtons(), ElementsAre(button));
        tap(button);
        tap("Tips.yes");
        EXPECT_THAT(sent(), ElementsAre(request));
    }
    EXPECT_EQ(textOf("txtGuildName"), "灯塔守望");

    // A reply without a guild brings the join button back. Level 19 is still refused; level 20
    // opens the guild screen, which takes the place of the settings.
    send(GCGuildInfoQuery{});
    game.screens.addFactory<ItemCmd::Args>("src/modules/guild/ui/GuildUI",
                                           [](const auto&) { return Common::createControl("Guild", 9, 9); });
    game.player.lv = 19;
    tap("joinGuild");
    EXPECT_FALSE(shown("Guild"));
    game.player.lv = 20;
    tap("joinGuild");
    EXPECT_TRUE(shown("Guild"));
    EXPECT_FALSE(shown("Setting"));
}

TEST_F(SettingTest, OpensTheHostsScreensWhenItHasThem) {
    open<SettingUI>();
    // No announcement screen is registered yet, so this tap must simply do no harm. The same
    // button works below once the factory exists, and the stored text reaches it as its argument.
    tap("main.announce");
    game.screens.addFactory("src/modules/master/ui/System",
                            [] { return Common::createControl("System", 9, 9); });
    tap("main.setting");
    EXPECT_TRUE(shown("Setting.System"));

    game.announce.setLoginAnnounce("开港啦");
    game.screens.addFactory<std::string>("src/modules/announce/ui/AnnounceUI", [](const std::string& text) {
        return Common::createControl(text, 9, 9);
    });
    tap("main.announce");
    EXPECT_TRUE(shown("开港啦"));
}

TEST_F(SettingTest, SendsAGiftCodeAndWaitsFiveSeconds) {
    open<SettingUI>();
    tap("main.exchange");
    // Confirming an empty code closes the block and sends nothing.
    tap("exchange.confirm");
    EXPECT_FALSE(isOpen("exchange"));
    EXPECT_THAT(sent(), IsEmpty());

    tap("main.exchange");
    typeIn("exchange", "MOON2024");
    saveScreen("SettingGiftCode");
    tap("exchange.confirm");
    const auto request = await<CGGiftCode>();
    EXPECT_EQ(request.code, "MOON2024");
    EXPECT_EQ(request.svrId, Config::getInstance().SvrId);
    // 4.5 seconds lie within the wait of five, and one more second passes it.
    step(4.5);
    EXPECT_TRUE(scene().getChildByType<WaittingUI>());
    step(1);
    EXPECT_FALSE(scene().getChildByType<WaittingUI>());
}

}  // namespace
}  // namespace moonharbor::test
