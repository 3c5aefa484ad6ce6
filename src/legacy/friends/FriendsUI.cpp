/*
 * Runs the two tabs of the friends screen. Clicks send requests, and the answers come back through
 * FriendsEventHandler, which fills FriendsData and calls the refresh methods here. Friends wait in
 * a queue from which a frame listener builds one row at a time, while recommended players and the
 * search result share the reusable rows of `strangers_`.
 */
#include "legacy/friends/FriendsUI.h"

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/net/Network.h"
#include "core/ui/RadioButton.h"
#include "core/utils/Toasts.h"
#include "core/utils/Widgets.h"
#include "legacy/chat/ChatUI.h"
#include "legacy/config/FlowerDefine.h"
#include "legacy/config/FriendConfig.h"
#include "legacy/friends/FriendsMesUI.h"
#include "legacy/ui/Buttons.h"
#include "legacy/ui/Questions.h"
#include "legacy/ui/TeamTipsUI.h"
#include "modules/master/Master.h"

namespace moonharbor::legacy {

namespace {

constexpr int kMaxSearchLength = 200;

// The pop-up is added before the request, so that it is there to be refreshed when the answer
// comes.
void openApplications() {
    UIManager::getInstance().addChildUI(screen<FriendsMesUI>());
    Network::sendMsg(CGApplyList{});
}

void showTeam(const UserInfoData& player) {
    auto* card = dynamic_cast<TeamTipsUI*>(UIManager::getInstance().addChildUI(screen<TeamTipsUI>()));
    if (card) card->refreshInfo(TeamRecord::of(player.arena, player.id), FlowerDefine::FLOWER_FROM_TYPE_ACC);
}

// The target is set before the chat screen is looked up, so it is set even if that screen is not
// found.
void talkTo(const UserData& player) {
    UIManager::getInstance().reset();
    UIManager::setChatUI(true);
    ChatUI::setTarget(player.id, player.name);
    if (auto* chat = dynamic_cast<ChatUI*>(UIManager::getUI("Chat"))) {
        chat->doShow();
        chat->onChat();
    }
}

// The message is handed to the question instead of being sent here.
void askToRemove(const std::string& id) {
    askBeforeSending("确定删除该好友？", CGFriendDel{id}).setBtnName("确定", "取消");
}

}  // namespace

FriendsUI::FriendsUI()
    : Control("res/friends/FriendSkin", {"res/friends/Friend.plist", "res/common/an.plist"}),
      strangers_(child<List>("tuijianhaoy.levelrank"), {{"addfriend", addFriend}}, "guildName"),
      searchBox_(Common::createEditBox(child<Label>("search.guildName"))) {}

void FriendsUI::init() {
    closeOnClick(*this, "back");
    child("sq.tzzr").addEventListener(Event::Click, [] { openApplications(); });
    child("tuijianhaoy.shuaxin").addEventListener(Event::Click, &FriendsUI::onRecommend, this);
    // This button does the same as the refresh above: it empties the search box and brings the
    // recommendations back.
    child("tuijianhaoy.qkss").addEventListener(Event::Click, &FriendsUI::onRecommend, this);
    child("search.search").addEventListener(Event::Click, &FriendsUI::onSearch, this);

    searchBox_->setPlaceHolder("请输入玩家昵称");
    searchBox_->setMaxLength(kMaxSearchLength);
    child("search").node().addChild(searchBox_);

    child("friend.region1")
        .addEventListener(
            Event::Click, [this] { onTab(Tab::Friends); }, this);
    child("friend.region2")
        .addEventListener(
            Event::Click, [this] { onTab(Tab::Recommended); }, this);
    child<RadioButton>("friend.region1").setSelected(true);
    child("task").setVisible(false);
    // Sets just the visibility; onTab() would also request the friends, which happens below.
    showTab(Tab::Friends);

    // The answer to this one sets the dot on the "sq.tzzr" button.
    Network::sendMsg(CGApplyList{});
    Network::sendMsg(CGFriendList{});

    friends_.setBgVisiable(false);
    addEventListener(Event::Frame, &FriendsUI::onFrame, this);
    openTimer();
}

// Starts from the skin's own y and not the current position, so repeated calls do not add up.
void FriendsUI::addStage() {
    setPositionY(getSkin()->y + Stage::getInstance().uiBottom());
}

void FriendsUI::addFriend(const std::string& id) {
    Network::sendMsg(CGFriendAdd{id});
}

// Each tab owns two groups, and exactly one pair is visible.
void FriendsUI::showTab(Tab tab) {
    for (const char* group : {"sq", "myfriend"}) {
        child(group).setVisible(tab == Tab::Friends);
    }
    for (const char* group : {"tuijianhaoy", "search"}) {
        child(group).setVisible(tab == Tab::Recommended);
    }
}

// FriendsData keeps a single list for both tabs, so a switch requests the tab's list afresh. The
// old rows stay until the answer.
void FriendsUI::onTab(Tab tab) {
    showTab(tab);
    tab == Tab::Friends ? Network::sendMsg(CGFriendList{}) : Network::sendMsg(CGRecommendList{});
}

// Replaces the queue as well as the rows, so an answer that comes while rows are still being built
// leaves no duplicates. The queue holds copies, because another answer may replace the stored list
// before the last row is made. The label counts the whole list, not the rows built so far.
void FriendsUI::refreshFriendList() {
    const auto& players = FriendsData::getInstance().getUserList();
    friends_.removeAllItem();
    waiting_.assign(players.begin(), players.end());
    child<Label>("sq.dqhy").setString(Common::format("当前好友：%d/%d", players.size(), FriendConfig.numMax));
}

// Spreads the cost of building rows: 50 friends take 50 frames.
void FriendsUI::onFrame() {
    if (waiting_.empty()) return;
    addFriendRow(waiting_.front());
    waiting_.pop_front();
}

// These rows are built anew for each list, so the listeners can hold their player for good. They
// hold copies because the queue's entry is popped right after this call.
void FriendsUI::addFriendRow(const UserInfoData& player) {
    auto& row = *friends_.getItemByNum(friends_.addItem());
    showPlayer(row, player, "guildName");
    row.child<Label>("txtonline").setString(FriendsDefine::ONLINE_STATUS_TIPS[player.isOnline]);
    row.child("itembg2").addEventListener(Event::Released, [player] { showTeam(player); });
    // The conversion drops the team card, which the chat does not need.
    row.child("talk").addEventListener(Event::Click, [user = UserData(player)] { talkTo(user); });
    row.child("delt").addEventListener(Event::Click, [id = player.id] { askToRemove(id); });
}

void FriendsUI::refreshRecommendList() {
    strangers_.show(FriendsData::getInstance().getUserList());
}

void FriendsUI::onRecommend() {
    searchBox_->setText({});
    Network::sendMsg(CGRecommendList{});
}

// An empty search and the player's own name are settled here without a request.
void FriendsUI::onSearch() {
    const std::string wanted = searchBox_->getText();
    if (wanted.empty()) return;
    if (wanted == Master::getInstance().getName()) return Common::showMsg("不能添加自己为好友");
    Network::sendMsg(CGFriendQuery{wanted});
}

// Level 0 means that no such player exists, and the rows are cleared. A player who is found
// becomes a list of one, with an empty team card that these rows never read.
void FriendsUI::queryFriend(const UserData& user) {
    if (user.lv == 0) {
        Common::showMsg("当前玩家不存在");
        strangers_.show({});
    } else {
        strangers_.show({UserInfoData{user, {}}});
    }
}

}  // namespace moonharbor::legacy
