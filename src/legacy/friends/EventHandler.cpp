/*
 * Stores each answer of the friends' server in FriendsData, then tells the friends screen to
 * redraw from it if it is open. Answers to a change carry just a status, so their handlers request
 * the affected lists again, and the rows change when those arrive.
 */
#include "legacy/friends/EventHandler.h"

#include "core/managers/UIManager.h"
#include "core/net/Network.h"
#include "core/utils/Toasts.h"
#include "legacy/friends/FriendsMesUI.h"
#include "legacy/friends/FriendsUI.h"
#include "legacy/ports/Dot.h"
#include "legacy/ports/MainButtons.h"

namespace moonharbor::legacy {

using namespace FriendsDefine;

namespace {

// Null when the screen is not open; callers then skip the redraw.
FriendsUI* friendsScreen() {
    return dynamic_cast<FriendsUI*>(UIManager::getUI("Friend"));
}

// A status outside the known two has an empty text and shows nothing.
void toast(std::string_view text) {
    if (!text.empty()) Common::showMsg(text);
}

}  // namespace

// Store first, then refresh: the screen reads the list back from FriendsData.
void FriendsEventHandler::onGCRecommendList(const GCRecommendList& reply) {
    FriendsData::getInstance().setUserList(reply.recommendlist);
    if (auto* ui = friendsScreen()) ui->refreshRecommendList();
}

void FriendsEventHandler::onGCFriendList(const GCFriendList& reply) {
    FriendsData::getInstance().setUserList(reply.friendlist);
    if (auto* ui = friendsScreen()) ui->refreshFriendList();
}

void FriendsEventHandler::onGCFriendQuery(const GCFriendQuery& reply) {
    FriendsData::getInstance().setUserInfo(reply.user);
    if (auto* ui = friendsScreen()) ui->queryFriend(reply.user);
}

void FriendsEventHandler::onGCFriendMes(const GCFriendMes&) {
    Dot::check(mainButton("friend"), Dot::Kind::Paint);
}

// With the screen closed, just the main button's dot is updated and the stored list stays as it
// was. The pop-up requests the applications again when it opens.
void FriendsEventHandler::onGCApplyList(const GCApplyList& reply) {
    if (auto* ui = friendsScreen()) {
        Dot::check(&ui->child("sq.tzzr"), Dot::Kind::Friend, reply.applylist.size());
        FriendsData::getInstance().setUserList(reply.applylist);
        if (auto* popup = ui->getChild<FriendsMesUI>("FriendMes")) popup->refreshApplyList();
    }
    Dot::check(mainButton("friend"), Dot::Kind::Friend, reply.applylist.size());
}

// The recommendations are requested whatever the status says.
void FriendsEventHandler::onGCFriendAdd(const GCFriendAdd& reply) {
    toast(ADD_STATUS_TIPS[reply.status]);
    Network::sendMsg(CGRecommendList{});
}

// An accepted applicant leaves one list and joins the other, so both are requested.
void FriendsEventHandler::onGCFriendAccept(const GCFriendAccept& reply) {
    Network::sendMsg(CGApplyList{});
    Network::sendMsg(CGFriendList{});
    toast(OP_STATUS_TIPS[reply.status]);
}

void FriendsEventHandler::onGCFriendReject(const GCFriendReject&) {
    Network::sendMsg(CGApplyList{});
}

void FriendsEventHandler::onGCFriendDel(const GCFriendDel& reply) {
    Network::sendMsg(CGFriendList{});
    toast(DEL_STATUS_TIPS[reply.status]);
}

}  // namespace moonharbor::legacy
