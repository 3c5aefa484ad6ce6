// The messages of the friends module.
#pragma once

#include "legacy/friends/FriendsDefine.h"
#include "wire/Message.h"

namespace moonharbor::legacy {

// What the lists and the search tell about a player. Messages named CG go to the server, those
// named GC come from it.
struct UserData {
    std::string id;  // the account
    std::string name;
    int lv = 0;
    int fighting = 0;
    int icon = 0;  // a body id
    // Offline unless set, as the zero value is kNo.
    FriendsDefine::ONLINE_STATUS isOnline{};
    WIRE_FIELDS(id, name, lv, fighting, icon, isOnline)
};

// One hero in the `fightList` of a team card.
struct EnemyHeroData {
    std::string name;  // the hero's key
    int exp = 0;
    int quality = 0;
    int lv = 0;
    WIRE_FIELDS(name, exp, quality, lv)
};

/// A player's team card.
struct EnemyData {
    std::string name;
    int lv = 0;
    int icon = 0;
    int rank = 0;
    std::string guild;
    int win = 0;
    int fightVal = 0;
    int flowerCount = 0;
    std::vector<EnemyHeroData> fightList;
    WIRE_FIELDS(name, lv, icon, rank, guild, win, fightVal, flowerCount, fightList)
};

/// A friend.
struct UserInfoData : UserData {
    EnemyData arena;
    // Names the fields of UserData again beside `arena`, so keep the two lists in step.
    WIRE_FIELDS(id, name, lv, fighting, icon, isOnline, arena)
};

// Sent by the second tab, by its refresh buttons and after each GCFriendAdd.
struct CGRecommendList {
    WIRE_MESSAGE(CGRecommendList)
};

// Has no team cards; FriendsData adds empty ones to store it as a UserList.
struct GCRecommendList {
    std::vector<UserData> recommendlist;
    WIRE_MESSAGE(GCRecommendList, recommendlist)
};

// Searches by name, while the requests that change something take the account.
struct CGFriendQuery {
    std::string name;
    WIRE_MESSAGE(CGFriendQuery, name)
};

struct GCFriendQuery {
    UserData user;  // of level 0 when there is no such player
    WIRE_MESSAGE(GCFriendQuery, user)
};

// Sent when the screen opens, on its first tab, and after an accept or a removal.
struct CGFriendList {
    WIRE_MESSAGE(CGFriendList)
};

struct GCFriendList {
    std::vector<UserInfoData> friendlist;
    WIRE_MESSAGE(GCFriendList, friendlist)
};

// Sent when the screen or the pop-up opens, and after each accept or reject.
struct CGApplyList {
    WIRE_MESSAGE(CGApplyList)
};

// The length of the list also drives the dots on the buttons.
struct GCApplyList {
    std::vector<UserData> applylist;
    WIRE_MESSAGE(GCApplyList, applylist)
};

struct CGFriendAdd {
    std::string id;
    WIRE_MESSAGE(CGFriendAdd, id)
};

struct GCFriendAdd {
    // Starts as 0, which is neither kOk nor kErr and has an empty text, so nothing is shown for
    // it.
    FriendsDefine::ADD_STATUS status{};
    WIRE_MESSAGE(GCFriendAdd, status)
};

struct CGFriendAccept {
    std::string id;
    WIRE_MESSAGE(CGFriendAccept, id)
};

struct GCFriendAccept {
    FriendsDefine::OP_STATUS status{};
    WIRE_MESSAGE(GCFriendAccept, status)
};

struct CGFriendReject {
    std::string id;
    WIRE_MESSAGE(CGFriendReject, id)
};

// The handler shows no text for this status and just requests the applications again.
struct GCFriendReject {
    FriendsDefine::REJECT_STATUS status{};
    WIRE_MESSAGE(GCFriendReject, status)
};

// Sent through a question to the player, unlike the other requests here.
struct CGFriendDel {
    std::string id;
    WIRE_MESSAGE(CGFriendDel, id)
};

struct GCFriendDel {
    FriendsDefine::DEL_STATUS status{};
    WIRE_MESSAGE(GCFriendDel, status)
};

/// Something new waits on the friends screen.
struct GCFriendMes {
    // Carries no data: the handler just marks the main button, and the lists are requested when
    // the screen opens.
    WIRE_MESSAGE(GCFriendMes)
};

using FriendsProtocol =
    wire::Module<CGRecommendList, GCRecommendList, CGFriendQuery, GCFriendQuery, CGFriendList, GCFriendList,
                 CGApplyList, GCApplyList, CGFriendAdd, GCFriendAdd, CGFriendAccept, GCFriendAccept,
                 CGFriendReject, GCFriendReject, CGFriendDel, GCFriendDel, GCFriendMes>;

}  // namespace moonharbor::legacy
