/*
 * Tests the friends screen and the handlers behind it. Lists, search results and answers arrive as
 * packets, and taps are checked by the packets that they send. The fixture opens the screen over
 * the main screen, which already sends two requests. sent() empties the record, so a bare call to
 * it discards whatever came before the step under test.
 */
#include "SocialTest.h"
#include "legacy/config/FlowerDefine.h"
#include "legacy/flower/Protocol.h"
#include "legacy/friends/FriendsUI.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using namespace PacketID;
using FriendsDefine::ONLINE_STATUS;
using FriendsDefine::Status;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const UserData kCoral{"coral", "珊瑚", 32, 18650, 8, ONLINE_STATUS::kYes};
const UserData kSkipper{"skipper", "灯塔下的老舵", 45, 40210, 9, ONLINE_STATUS::kNo};
const UserData kPip{"pip", "铃铛", 12, 3120, 7, ONLINE_STATUS::kYes};

class FriendsTest : public SocialTest {
protected:
    static List& list(std::string_view name) { return find<List>(name); }

    void listFriends() {
        // Only the first friend carries a team; the other two rows have to work with an empty one.
        const EnemyData team{"珊瑚礁", 32, 8, 14, "灯塔守望", 61, 18650, 9, {{"Coral", 0, 4, 32}}};
        send(GCFriendList{{{kCoral, team}, {kSkipper, {}}, {kPip, {}}}});
    }

    // Must stay above friends: this call builds the scene on which the friends screen is then
    // opened.
    ChatUI& chat = showMainScreen();
    FriendsUI& friends = open<FriendsUI>();
};

TEST_F(FriendsTest, ListsFriendsOneAFrameAndRemovesOneAfterAsking) {
    EXPECT_THAT(sent(), ElementsAre(CG_APPLY_LIST, CG_FRIEND_LIST));
    send(GCFriendList{});
    EXPECT_EQ(textOf("dqhy"), "当前好友：0/300");

    listFriends();
    // Rows are added one a frame, so right after the packet there is one at most. The application
    // list that follows must not stop the filling or mix into it: three friends stay three rows.
    EXPECT_LE(list("friendlist").getItemCount(), 1);
    send(GCApplyList{{kPip}});
    settle();
    ASSERT_EQ(list("friendlist").getItemCount(), 3) << "whatever list came meanwhile";
    EXPECT_EQ(list("friendlist").getItem<Label>(1, "txtonline").getString(), "在线");
    EXPECT_EQ(list("friendlist").getItem<Label>(2, "txtonline").getString(), "离线");
    EXPECT_EQ(list("friendlist").getItem<Label>(3, "txtnum").getString(), "lv.12");
    saveScreen("Friends");

    // Refusing first proves that the request waits for the answer. The second round then removes
    // row 2, the skipper.
    tap(list("friendlist").getItem(2, "delt"));
    tap("Tips.no");
    EXPECT_THAT(sent(), IsEmpty());
    tap(list("friendlist").getItem(2, "delt"));
    EXPECT_TRUE(isShowing("确定删除该好友？"));
    tap("Tips.yes");
    EXPECT_EQ(await<CGFriendDel>().id, "skipper");
}

TEST_F(FriendsTest, AFriendsRowLeadsToTheTeamCardAndToAPrivateChat) {
    listFriends();
    settle();
    tap(list("friendlist").getItem(1, "itembg2"));
    settle();
    EXPECT_TRUE(isShowing("珊瑚礁"));
    tap("giveFlowerBtn");
    const auto flowers = await<CGFlowerGiveOpen>();
    EXPECT_EQ(flowers.target, "coral");
    EXPECT_EQ(flowers.fromType, FlowerDefine::FLOWER_FROM_TYPE_ACC);
    // Takes the pop-up off the top, so that the next tap reaches the friends list again.
    UIManager::getInstance().removeUI(*UIManager::getInstance().topChild());
    settle();

    EXPECT_FALSE(chat.isVisible());
    // The talk button closes this screen and opens the hidden chat with that friend as its target.
    // The label shows the name, while the packet carries the account "pip".
    tap(list("friendlist").getItem(3, "talk"));
    settle();
    EXPECT_FALSE(shown("Friend"));
    EXPECT_EQ(textOf("Chat.targetLabel"), "铃铛");
    typeIn("Chat", "在吗");
    tap("send");
    EXPECT_EQ(await<CGChat>().account, "pip");
}

TEST_F(FriendsTest, AppliesToThePlayerThatARowShows) {
    // Discards the two requests that opening the screen has sent.
    sent();
    tap("region2");
    tap("region2");
    EXPECT_THAT(sent(), ElementsAre(CG_RECOMMEND_LIST, CG_RECOMMEND_LIST));
    send(GCRecommendList{{kPip, kCoral}});
    // Row 1 held pip in the first reply and holds the skipper now. A tap must send a single
    // application for the player shown, so handlers from the first filling may not linger. The
    // friends list that arrives before the tap must not change the row either.
    send(GCRecommendList{{kSkipper, kPip, kCoral}});
    saveScreen("FriendsRecommended");

    listFriends();
    tap(list("levelrank").getItem(1, "addfriend"));
    const auto applications = peer.takeAll<CGFriendAdd>();
    ASSERT_EQ(applications.size(), 1);
    EXPECT_EQ(applications[0].id, "skipper");
}

TEST_F(FriendsTest, SearchesByNickname) {
    tap("region2");
    send(GCRecommendList{{kSkipper, kPip}});
    sent();
    const auto& search = friends.child("search.search");
    const auto lookFor = [&](const std::string& name) {
        boxOf(friends.child("search")).setText(name);
        tap(search);
    };
    // An empty name is dropped without a word, and the player's own name brings the only toast.
    // Neither lookup sends a request.
    lookFor("");
    lookFor("阿月");
    EXPECT_THAT(toasts(), ElementsAre("不能添加自己为好友"));
    EXPECT_THAT(sent(), IsEmpty());

    lookFor("珊瑚");
    EXPECT_EQ(await<CGFriendQuery>().name, "珊瑚");
    send(GCFriendQuery{kCoral});
    // The player found replaces the two recommended rows.
    ASSERT_EQ(list("levelrank").getItemCount(), 1);
    tap("addfriend");
    EXPECT_EQ(await<CGFriendAdd>().id, "coral");

    // A reply without a player means that nobody was found, and it has to clear the earlier result
    // too.
    send(GCFriendQuery{});
    EXPECT_EQ(lastToast(), "当前玩家不存在");
    EXPECT_EQ(list("levelrank").getItemCount(), 0);

    tap("qkss");
    EXPECT_EQ(boxOf(friends.child("search")).getText(), "");
    EXPECT_THAT(sent(), ElementsAre(CG_RECOMMEND_LIST));
}

TEST_F(FriendsTest, AnswersApplications) {
    listFriends();
    sent();
    tap("tzzr");
    settle();
    EXPECT_THAT(sent(), ElementsAre(CG_APPLY_LIST));
    send(GCApplyList{{kCoral, kSkipper, kPip}});
    EXPECT_TRUE(hasDot("tzzr"));
    EXPECT_TRUE(hasDot("mainBtn2.friend"));
    EXPECT_TRUE(isShowing("战斗力：40210"));
    saveScreen("FriendsApplications");

    tap(list("FriendMes.list").getItem(1, "agree"));
    EXPECT_EQ(await<CGFriendAccept>().id, "coral");
    // The new list replaces the rows, so row 1 is now the skipper.
    send(GCApplyList{{kSkipper}});
    tap(list("FriendMes.list").getItem(1, "delt"));
    EXPECT_EQ(await<CGFriendReject>().id, "skipper");
    send(GCApplyList{});
    EXPECT_FALSE(hasDot("tzzr"));

    // Aims at the back button of the screen below, which would close that screen if the touch went
    // through.
    tap(centerOf(find("Friend.back")));
    settle();
    EXPECT_FALSE(shown("FriendMes"));
    EXPECT_TRUE(shown("Friend")) << "the touch outside only closes the pop-up";
}

TEST_F(FriendsTest, RepliesWorkWithoutTheScreen) {
    tap("back");
    ASSERT_FALSE(shown("Friend"));
    sent();

    // The pause at the end lets the toast run out; otherwise a case that expects none would read
    // the toast of the case before it.
    const auto expect = [&](const auto& reply, const std::string& toast, const std::vector<int>& requests) {
        send(reply);
        EXPECT_EQ(lastToast(), toast);
        EXPECT_EQ(sent(), requests);
        step(2.5);
    };
    // Each reply asks again for the lists it may have changed, even after an error or a status
    // without a text, such as 7.
    expect(GCFriendAdd{Status::kOk}, "申请成功", {CG_RECOMMEND_LIST});
    expect(GCFriendAdd{Status{7}}, "", {CG_RECOMMEND_LIST});
    expect(GCFriendAccept{Status::kErr}, "添加失败:当前申请好友已满", {CG_APPLY_LIST, CG_FRIEND_LIST});
    expect(GCFriendReject{Status::kOk}, "", {CG_APPLY_LIST});
    expect(GCFriendDel{Status::kOk}, "删除成功", {CG_FRIEND_LIST});

    send(GCFriendMes{});
    EXPECT_TRUE(hasDot("mainBtn2.friend"));
    // The player found and the recommended list are kept apart: pip is the first, and coral is the
    // single entry of the second. The empty applications clear the dot but must leave that entry
    // alone.
    send(GCFriendQuery{kPip});
    send(GCRecommendList{{kCoral}});
    send(GCApplyList{});
    EXPECT_FALSE(hasDot("mainBtn2.friend"));
    EXPECT_EQ(game.friends.getUserInfo().id, "pip");
    EXPECT_EQ(game.friends.getUserList().size(), 1) << "applications are not stored";
}

}  // namespace
}  // namespace moonharbor::test
