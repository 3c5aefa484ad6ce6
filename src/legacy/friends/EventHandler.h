// Takes in the friends' messages, once the host has registered it with FriendsProtocol.
#pragma once

#include "legacy/friends/Protocol.h"

namespace moonharbor::legacy {

struct FriendsEventHandler {
    static void onGCRecommendList(const GCRecommendList& reply);
    static void onGCFriendList(const GCFriendList& reply);
    static void onGCFriendQuery(const GCFriendQuery& reply);
    static void onGCFriendMes(const GCFriendMes& notice);
    static void onGCApplyList(const GCApplyList& reply);
    static void onGCFriendAdd(const GCFriendAdd& reply);
    static void onGCFriendAccept(const GCFriendAccept& reply);
    static void onGCFriendReject(const GCFriendReject& reply);
    static void onGCFriendDel(const GCFriendDel& reply);
};

}  // namespace moonharbor::legacy
