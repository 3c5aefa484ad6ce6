// The last answers of the friends' server.
#pragma once

#include <vector>

#include "engine/base/Service.h"
#include "legacy/friends/Protocol.h"

namespace moonharbor::legacy {

class FriendsData : public Service<FriendsData> {
public:
    /// Only friends have a team card.
    using UserList = std::vector<UserInfoData>;

    /// Whichever list came last: recommendations, friends or applications.
    const UserList& getUserList() const { return userList_; }
    void setUserList(UserList list) { userList_ = std::move(list); }
    void setUserList(const std::vector<UserData>& list) {
        userList_.clear();
        for (const UserData& user : list) {
            userList_.push_back({user, {}});
        }
    }

    /// The result of the last search.
    const UserData& getUserInfo() const { return userInfo_; }
    void setUserInfo(UserData user) { userInfo_ = std::move(user); }

private:
    UserList userList_;
    UserData userInfo_;
};

}  // namespace moonharbor::legacy
