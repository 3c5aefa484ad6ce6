/*
 * Drives the screen on which a player without a name chooses nickname, sex and invitation code.
 * Both fixture constructors log in with an empty name, which brings up this screen, and differ in
 * the name that the server proposes. The tests fill in the form through enter(), press the button
 * through confirm() and judge the form by the CGInitInfo that arrives at the peer, or by the toast
 * when none does. The server's GCInitInfo then closes the screen or leaves it open for another
 * try.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "modules/master/Master.h"
#include "modules/master/ui/InitInfoUI.h"
#include "native/Device.h"
#include "support/client/ClientTest.h"
#include "support/engine/Repeated.h"

namespace moonharbor::test {
namespace {

using testing::ElementsAre;

std::string wolves(int count) {
    return repeated("狼", count);
}

// Three people joined by two zero-width joiners: five code points that are drawn as one sign.
const std::string kFamily = "👨‍👩‍👧";

class InitInfoUITest : public ClientTest {
protected:
    // The fixture's server proposes the name "小汐" and the female sex.
    InitInfoUITest() { logIn({.identifier = 10001, .name = ""}); }

    /// Through a server that proposes this name instead.
    explicit InitInfoUITest(const std::string& proposal) {
        // Plays the login by hand, since the proposed name travels in GCLoginAuth. Each await has
        // to come before its answer, so that the client has asked before the server replies.
        startToLogin();
        tapLogin();
        await<CGLoginAuth>();
        const char* pAccount = Device::getInstance().isPhone() ? "wx 月" : "";
        send(GCLoginAuth{
            .authKey = kAuthKey, .pAccount = pAccount, .name = proposal, .sex = 2, .connectType = 0});
        await<CGAskLogin>();
        acceptLogin({.identifier = 10001, .name = ""});
    }

    static InitInfoUI& setUpScreen() { return find<InitInfoUI>("InitInfo"); }

    // Finds the input by its type among the children of roleName and throws if there is none, so a
    // changed layout fails with a clear message.
    static engine::EditBoxNode& nameBox() {
        for (const auto& node : find("roleName").node().getChildren()) {
            if (auto* box = dynamic_cast<engine::EditBoxNode*>(node.get())) return *box;
        }
        throw std::logic_error("the setup screen has no name box");
    }

    // Empties the field's box first, so that text from an earlier round does not mix with the new
    // one, then taps to give it the focus that type() writes to. The invitation code is tapped
    // through shareField instead of share.
    void enter(std::string_view field, const std::string& text) {
        for (const auto& node : find(field).node().getChildren()) {
            if (auto* box = dynamic_cast<engine::EditBoxNode*>(node.get())) box->setText("");
        }
        tap(field == "share" ? "shareField" : field);
        type(text);
    }

    // Gives nullopt when the form was refused and nothing was sent, so a test can check a refusal
    // with EXPECT_FALSE and a request with value().
    std::optional<CGInitInfo> confirm() {
        tap("btnOk");
        return peer.take<CGInitInfo>();
    }
};

TEST_F(InitInfoUITest, ShowsTheProposalAndOpensTheLobbyOnceItIsAccepted) {
    EXPECT_TRUE(isShowing("小汐"));
    EXPECT_FALSE(shown("nameTips"));
    saveScreen("InitInfo");

    const auto request = confirm().value();
    EXPECT_EQ(request.name, "小汐");
    EXPECT_EQ(request.sex, MasterDefine::SEX_FEMALE);
    EXPECT_EQ(request.inviteId, std::nullopt);

    // A refusal by the server leaves the screen open, and the same form can be sent again.
    send(GCInitInfo{.result = 3});
    EXPECT_THAT(toasts(), ElementsAre("邀请码不存在哟^^"));
    EXPECT_TRUE(confirm());

    send(GCInitInfo{.result = 0, .name = "小汐", .sex = 2});
    EXPECT_FALSE(shown("InitInfo"));
    EXPECT_EQ(find<Label>("GameTap.nick").getString(), "小汐");
}

TEST_F(InitInfoUITest, ChecksTheNicknameBeforeSending) {
    // A Chinese character counts as two and a letter as one, up to 12: "月汐abcdefgh" is 2 * 2 + 8 =
    // 12. The thirteenth letter of "abcdefghijklm" does not get into the box, and a single blank
    // counts as a name.
    const std::pair<std::string, std::string> accepted[]{{"一二三四五六", "一二三四五六"},
                                                         {"月汐abcdefgh", "月汐abcdefgh"},
                                                         {"abcdefghijklm", "abcdefghijkl"},
                                                         {" ", " "}};
    for (const auto& [typed, sent] : accepted) {
        enter("roleName", typed);
        EXPECT_EQ(confirm().value().name, sent);
    }
    enter("roleName", "🐺😀狼");
    saveScreen("InitInfoEmojiName");
    EXPECT_EQ(confirm().value().name, "🐺😀狼");
    // An emoji sequence is as wide as a Chinese character, however many characters make it.
    for (const std::string& name : {repeated(kFamily, 6), repeated("🇨🇳", 6), repeated("e\u0301", 6)}) {
        enter("roleName", name);
        EXPECT_EQ(confirm().value().name, name);
    }

    // Seven Chinese characters are 14 wide, and six families with an "a" are 13. The third name is
    // only 10 wide and is refused for its words.
    const std::pair<std::string, std::string> refused[]{
        {"一二三四五六七", "昵称不能超过6个中文或12个英文字"},
        {repeated(kFamily, 6) + "a", "昵称不能超过6个中文或12个英文字"},
        {"我是管理员", "昵称不合法"}};
    for (const auto& [typed, toast] : refused) {
        enter("roleName", typed);
        EXPECT_FALSE(confirm());
        EXPECT_EQ(toasts().back(), toast);
    }

    enter("roleName", "a");
    engine::Director::getInstance().handleEditKey(engine::EditKey::Backspace);
    EXPECT_FALSE(confirm());
    EXPECT_EQ(toasts().back(), "昵称不能为空");
    EXPECT_TRUE(shown("nameTips"));

    setUpScreen().onDice();
    EXPECT_FALSE(shown("nameTips"));
    EXPECT_TRUE(isShowing(confirm().value().name));
}

TEST_F(InitInfoUITest, SendsOnlyAWholeInvitationCodeThatFits) {
    // Leading zeros are dropped and the largest 32-bit int still passes. 4294977297 is 2^32 +
    // 10001, which would turn into 10001 if it were cut to 32 bits. "12.7" and "1e3" must not be
    // read as far as their first digits go. A code that does not qualify is left out of the
    // request, which is still sent.
    const std::pair<std::string, std::optional<int>> codes[]{
        {"0012", 12}, {"2147483647", 2147483647}, {"4294977297", {}}, {"12.7", {}}, {"1e3", {}}, {"月", {}}};
    for (const auto& [code, inviteId] : codes) {
        tap("btnShareLine");
        enter("share", code);
        if (inviteId == 12) saveScreen("InitInfoShare");
        EXPECT_FALSE(confirm()) << "while the panel is open";
        // Cancel closes the panel but keeps the typed code, which the next confirm sends.
        tap("btnShareCancel");
        EXPECT_EQ(confirm().value().inviteId, inviteId) << code;
    }
}

TEST_F(InitInfoUITest, TheFormAndTheCreditLineStayApartAndInViewInEveryWindowShape) {
    const auto& credit = setUpScreen().child<Label>("tips01");
    for (const auto& [name, width] : {std::pair("InitInfoNarrow", 443.f), {"InitInfoWide", 720.f}}) {
        engine::Director::getInstance().setFrameSize({width, 960});
        saveScreen(name);
        EXPECT_GT(centerOf(credit).y, 0) << name;
        EXPECT_LT(centerOf(find("title")).y, 1920) << name;
        // The upper edge of the credit line has to stay below the invitation button.
        EXPECT_LT(credit.getPositionY() + credit.getContentSize().height,
                  find("btnShareLine").getPositionY());
        EXPECT_TRUE(confirm()) << name;
    }
}

TEST_F(InitInfoUITest, SwapsTheFiguresAndEndsAtRestHoweverOftenItIsTapped) {
    const Vec2 place = find<Image>("girlBig").getPosition();
    tap("btnBoyIcon");
    // Stops in the middle of the swap, where the big figure is already shrinking and the sign is
    // gone.
    step(0.1);
    EXPECT_LT(find<Image>("girlBig").getScale(), 1);
    EXPECT_FALSE(shown("girlSign"));
    tap("btnGirlIcon");  // deaf during the swap
    tap("girl");         // starts the same swap again
    step(0.3);
    EXPECT_FALSE(shown("girl"));
    EXPECT_EQ(confirm().value().sex, MasterDefine::SEX_MALE);
    saveScreen("InitInfoBoy");

    tap("boy");
    step(0.3);
    EXPECT_EQ(find<Image>("girlBig").getPosition(), place);
    EXPECT_EQ(find<Image>("girlSmall").getScale(), 1);
    EXPECT_TRUE(shown("girlSign"));
    EXPECT_EQ(confirm().value().sex, MasterDefine::SEX_FEMALE);

    // Two changes without a frame between them: the later one decides, and setSex() without an
    // argument returns to the proposed female sex.
    setUpScreen().setSex(MasterDefine::SEX_MALE);
    setUpScreen().setSex();
    step(0.3);
    EXPECT_TRUE(shown("girl") && !shown("boy")) << "back to the proposal";
}

/// A server that passes on a name of a megabyte, far more than the box can hold.
class LongProposalTest : public InitInfoUITest {
protected:
    // 333,333 characters of three UTF-8 bytes each make 999,999 bytes.
    LongProposalTest() : InitInfoUITest(wolves(333'333)) {}
};

TEST_F(LongProposalTest, ACutProposalIsWhatTheBoxHoldsAndThePlayerCanEditIt) {
    EXPECT_EQ(nameBox().getText(), wolves(MasterDefine::MAX_NAME));
    EXPECT_EQ(setUpScreen().child<Label>("roleName.nameInput").getString(), wolves(MasterDefine::MAX_NAME));
    saveScreen("InitInfoLongProposal");
    EXPECT_FALSE(confirm());
    EXPECT_EQ(toasts().back(), "昵称不能超过6个中文或12个英文字");

    tap("roleName");
    engine::Director::getInstance().handleEditKey(engine::EditKey::End);
    // Seven presses leave 5 of the 12 characters. With the family, which is as wide as one Chinese
    // character, that makes 6 * 2 = 12, the widest name that passes.
    for (int press = 0; press < 7; ++press)
        engine::Director::getInstance().handleEditKey(engine::EditKey::Backspace);
    type(kFamily);
    EXPECT_EQ(setUpScreen().child<Label>("roleName.nameInput").getString(), wolves(5) + kFamily);
    EXPECT_EQ(confirm().value().name, wolves(5) + kFamily);
}

}  // namespace
}  // namespace moonharbor::test
