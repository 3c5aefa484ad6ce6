/*
 * Tests the chat panel from both ends. Server packets are fed in and the rows, labels, toasts and
 * dots are read back; typed lines are sent off and the packets that reach the peer are checked.
 * The fixture shows the panel on the main screen before each test. A refill builds its rows over
 * several frames, so a test has to settle after one before it compares the whole list.
 */
#include "SocialTest.h"
#include "legacy/config/FlowerDefine.h"
#include "legacy/flower/Protocol.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using namespace ChatDefine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChatTest : public SocialTest {
protected:
    ChatTest() {
        panel.doShow();
        settle();
    }

    // The account is derived from the name, so a line from 珊瑚 has the account "id-珊瑚", which the
    // reply and friend packets are later checked against.
    ChatItem from(const std::string& name, std::string content, ChatType type = TYPE_WORLD, int bodyId = 8) {
        return {type,
                name,
                "id-" + name,
                std::move(content),
                "阿月",
                27,
                static_cast<std::int64_t>(wallTime()),
                "灯塔守望",
                bodyId};
    }

    // Code 0 delivers the line; the failure codes in ChecksAndFiltersWhatIsSent bring a toast and
    // no row.
    void hear(ChatItem line) { send(GCChat{0, std::move(line)}); }

    void say(const std::string& text) {
        typeIn("Chat", text);
        tap("send");
    }

    std::vector<std::string> rows(const std::string& label = "contentLabel") const {
        std::vector<std::string> shownTexts;
        for (const auto& row : list.itemContainer()) {
            shownTexts.push_back(row->child<Label>("item." + label).getString());
        }
        return shownTexts;
    }

    // Rows count from 1 here, while the vector from rows() counts from 0.
    void tapHead(int row) {
        tap(list.getItem(row, "item.body"));
        settle();
    }

    // Must stay above list, which is looked up inside it. Both are set before the constructor body
    // shows the panel.
    ChatUI& panel = showMainScreen();
    List& list = panel.child<List>("chatList");
};

TEST_F(ChatTest, ShowsLinesAsPlainTextInRowsAsTallAsTheyNeed) {
    hear(from("珊瑚", "今晚有人一起打世界首领吗？"));
    hear(from("老舵", "灯塔试炼第十二层要带两个前排，再把紫苏放在最后，留着解药等首领发怒的时候再用。",
              TYPE_WORLD, 9));
    // Markup and format signs have to reach the label unchanged, neither parsed nor expanded.
    hear(from("铃铛", "<br>命中率100%s %d", TYPE_WORLD, 7));
    hear(from("港务所", "远征商店已经到了新货。", TYPE_SYSTEM, 2));
    hear(from("苍牙", "在吗", TYPE_PRIVATE, 6));
    typeIn("Chat", "算我一个！");
    saveScreen("Chat");

    EXPECT_THAT(rows("nameLabel"), ElementsAre("珊瑚", "老舵", "铃铛", "港务所"));
    EXPECT_EQ(rows()[2], "<br>命中率100%s %d");
    EXPECT_EQ(rows("lvLabel")[0], "LV27");
    EXPECT_EQ(rows("timeLabel")[0], "21:00");
    EXPECT_EQ(list.getItemByNum(1)->getContentSize().height, 49);
    EXPECT_GT(list.getItemByNum(2)->getContentSize().height, 65);

    // Four rows become three: the system line was shown among the world lines when it arrived, but
    // the refill takes world lines only.
    panel.refresh(TYPE_WORLD);
    settle();
    EXPECT_EQ(rows().size(), 3) << "no refill brings the system line back";
}

TEST_F(ChatTest, ChecksAndFiltersWhatIsSent) {
    tap("send");
    EXPECT_EQ(lastToast(), "发言内容不能为空");
    std::string longest;
    // The character takes three bytes in UTF-8, so the limit has to count characters: 25 of them
    // are sent below, and one more letter is refused.
    for (int count = 0; count < CHAT_MAX_CONTENT_LEN; ++count)
        longest += "月";
    say(longest + "a");
    EXPECT_EQ(lastToast(), "最多输入25个字符哦");
    EXPECT_THAT(sent(), IsEmpty());

    // A text at the limit passes whole, a banned word becomes one star for each character (外挂
    // gives **), and the line that begins with Gm goes out unfiltered.
    for (const auto& [typed, wanted] : {std::pair<std::string, std::string>{longest, longest},
                                        {"卖外挂", "卖**"},
                                        {"Gm 卖外挂", "Gm 卖外挂"}}) {
        say(typed);
        const auto message = await<CGChat>();
        EXPECT_EQ(message.content, wanted);
        EXPECT_EQ(message.type, TYPE_WORLD);
        EXPECT_EQ(boxIn("Chat").getText(), "");
    }

    // The first code has a toast of its own, while 99 falls back to the general one. The empty
    // list also shows that the world lines sent above get no row until the server returns them.
    send(GCChat{CHAT_COOL_DOWN, from("阿月", "快")});
    send(GCChat{99, from("阿月", "怪")});
    EXPECT_THAT(toasts(), ::testing::IsSupersetOf({"您说话太快了", "操作失败"}));
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(ChatTest, TheLeakCommandIsSentAndReplacesTheScene) {
    say("gm_leak");
    EXPECT_EQ(scene().name, "leak");
    EXPECT_EQ(await<CGChat>().content, "gm_leak");
    // The panel's scene has been replaced, yet the line must still be stored, because the store
    // belongs to the game and not to the screen.
    hear(from("珊瑚", "还在吗"));
    EXPECT_EQ(game.chat.getChatByType(TYPE_WORLD).size(), 1);
}

TEST_F(ChatTest, HoldsAPrivateConversation) {
    tap("private");
    EXPECT_EQ(textOf("targetLabel"), "请选择私聊对象");
    say("喂");
    EXPECT_EQ(lastToast(), "请先选择私聊对象");
    EXPECT_THAT(sent(), IsEmpty());
    step(3);

    // With no target chosen, the first private sender becomes the target; the second must not take
    // over.
    hear(from("珊瑚", "明天一起远征吗？", TYPE_PRIVATE));
    hear(from("老舵", "借个火", TYPE_PRIVATE));
    EXPECT_EQ(textOf("targetLabel"), "珊瑚");
    typeIn("Chat", "好呀，码头见。");
    engine::Director::getInstance().handleEditKey(engine::EditKey::Return);
    EXPECT_EQ(boxIn("Chat").getText(), "好呀，码头见。") << "return keeps the line";
    tap("send");
    EXPECT_EQ(rows().size(), 3) << "shown before the server answers";
    EXPECT_EQ(await<CGChat>().account, "id-珊瑚");

    // Switching away and back refills the tab with the target's conversation alone. The line from
    // 老舵 drops out, so three rows become two.
    tap("world");
    tap("private");
    settle();
    EXPECT_THAT(rows("nameLabel"), ElementsAre(" 珊瑚 对你说", "对 珊瑚 说"));
    saveScreen("ChatPrivate");

    // With the player's own account as the target, the line is shown but no packet leaves.
    ChatUI::setTarget(kAccount, "阿月");
    say("记得买鱼");
    EXPECT_EQ(rows().back(), "记得买鱼");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ChatTest, KeepsTheLatestLines) {
    GCChatBox box;
    for (int number = 1; number <= 51; ++number) {
        box.chatBox.push_back(from("珊瑚", std::to_string(number)));
        box.chatBox.push_back(from("珊瑚", std::to_string(number), TYPE_PRIVATE));
    }
    send(box);
    settle();
    EXPECT_EQ(rows().size(), 20);
    EXPECT_EQ(rows().front(), "32");
    EXPECT_EQ(game.chat.getChatByType(TYPE_WORLD).front().content, "32");

    const auto stored = ChatLogic::getChatBox(TYPE_PRIVATE);
    ASSERT_EQ(stored.size(), 50);
    EXPECT_EQ(stored.front(), box.chatBox[3]);

    // JSON of the wrong shape, an array whose elements are no lines, and text cut off midway must
    // all read as an empty box.
    for (const char* damaged : {"{\"a\": 1}", "[1, null]", "[{"}) {
        Master::getInstance().setDBStrVal("chat", "chatbox_2", damaged);
        EXPECT_THAT(game.chat.getChatByType(TYPE_PRIVATE), IsEmpty()) << damaged;
    }
}

TEST_F(ChatTest, IgnoresTheBoxAfterTheServerClosedTheConnection) {
    peer.close();
    // The client notices the close only later. The handler is then called directly, as the closed
    // peer can deliver no more packets.
    waitUntil([] { return Master::getInstance().connection().isRelogin(); });
    ChatEventHandler::onGCChatBox({{from("珊瑚", "又来了", TYPE_PRIVATE)}});
    EXPECT_THAT(ChatLogic::getChatBox(TYPE_PRIVATE), IsEmpty());
}

TEST_F(ChatTest, ALineThatArrivesDuringARefillShowsOnceAndInOrder) {
    std::vector<std::string> wanted;
    for (int number = 1; number <= 21; ++number)
        wanted.push_back(std::to_string(number));
    for (int index = 0; index < 20; ++index)
        game.chat.addChat(from("珊瑚", wanted[index]));

    panel.refresh(TYPE_WORLD);
    stepFrame();
    stepFrame();
    EXPECT_THAT(rows(), ElementsAre("1", "2"));
    hear(from("珊瑚", "21"));
    settle();
    wanted.erase(wanted.begin());
    EXPECT_EQ(rows(), wanted);
}

TEST_F(ChatTest, OpensTheGuildTabToMembersAndMarksWhatIsUnread) {
    tap("channel.guild");
    EXPECT_EQ(lastToast(), "加入公会才能愉快聊天哦！");
    send(GCGuildInfoQuery{.guildId = 7, .name = "灯塔守望"});
    tap("channel.guild");
    // With the guild tab open, the world line only marks its channel. The main button stays
    // unmarked because the panel itself is open.
    hear(from("珊瑚", "世界的"));
    hear(from("老舵", "公会的", TYPE_GUILD));
    hear({.type = static_cast<ChatType>(9), .time = std::numeric_limits<std::int64_t>::max()});
    EXPECT_THAT(rows(), ElementsAre("公会的"));
    EXPECT_TRUE(hasDot("channel.world"));
    EXPECT_FALSE(hasDot("mainBtn2.chat"));
    tap("world");
    EXPECT_FALSE(hasDot("channel.world"));

    press(centerOf(find("Chat.close")));
    moveTo(centerOf(find("Chat.close")) + Vec2{-20, 0});
    // The button is looked up again after it moved with the panel, so the finger goes back by only
    // 10 from its last place. The panel stays at -20: a move to the right does not pull it back.
    moveTo(centerOf(find("Chat.close")) + Vec2{10, 0});
    EXPECT_FLOAT_EQ(panel.getPositionX(), -20);
    release();
    settle();
    EXPECT_EQ(panel.getPositionX(), -607);
    EXPECT_EQ(panel.getBoundingBox().height, 110);

    // The panel is now closed, so the line marks the main button, and opening the panel clears the
    // mark. The extreme time and the negative portrait must be tolerated.
    hear({.type = TYPE_WORLD, .time = std::numeric_limits<std::int64_t>::max(), .bodyId = -4});
    EXPECT_TRUE(hasDot("mainBtn2.chat"));
    panel.doShow();
    settle();
    EXPECT_FALSE(hasDot("mainBtn2.chat"));
}

TEST_F(ChatTest, WorksOnAMainScreenWithoutTheButtonBar) {
    auto& alone = showEmptyScene().addChild(make<ChatUI>());
    hear(from("珊瑚", "你好"));
    // Both this packet and a chat line can mark a button of the bar, so the handlers have to cope
    // when that bar does not exist.
    send(GCFriendMes{});
    alone.doShow();
    settle();
    EXPECT_TRUE(isShowing("你好"));
}

TEST_F(ChatTest, TheCardOfASenderOffersFriendshipFlowersAndAPrivateChat) {
    hear(from("珊瑚", "今晚有人一起打世界首领吗？"));
    hear({.type = TYPE_WORLD,
          .senderName = "阿月",
          .senderAccount = kAccount,
          .content = "我来",
          .bodyId = 3});
    tapHead(1);
    EXPECT_EQ(textOf("detail.lvLabel"), "Lv27");
    saveScreen("ChatCard");
    tap("detail.add");
    EXPECT_EQ(await<CGFriendAdd>().id, "id-珊瑚");

    // The limit itself is allowed: level 14 brings the toast, level 15 sends the packet.
    game.player.lv = FlowerDefine::FLOWER_LIMIT_LV - 1;
    tap("sendflower");
    EXPECT_EQ(lastToast(), "战队等级达到15级开启");
    ++game.player.lv;
    tap("sendflower");
    // The chat card addresses flowers by name, whereas a row of the friends screen uses the
    // account.
    EXPECT_EQ(peer.takeAll<CGFlowerGiveOpen>().at(0).target, "珊瑚");
    settle();
    EXPECT_FALSE(shown("detail"));

    tapHead(2);
    EXPECT_EQ(lastToast(), "不能跟自己聊天哦");

    tapHead(1);
    // The touch outside closes only the card. A height of 429 shows that the panel is still open;
    // it is 110 when closed.
    tap(Vec2{1000, 1800});
    settle();
    EXPECT_FALSE(shown("detail"));
    EXPECT_EQ(panel.getBoundingBox().height, 429);

    tapHead(1);
    tap("detail.chat");
    settle();
    EXPECT_EQ(textOf("targetLabel"), "珊瑚");
    // The channel is switched by code here, not by a tap on it, so the old button has to be
    // deselected as well.
    EXPECT_TRUE(find<RadioButton>("private").getSelected());
    EXPECT_FALSE(find<RadioButton>("world").getSelected());
}

}  // namespace
}  // namespace moonharbor::test
