// The friends screen: the player's friends on one tab, recommended players and the search on the other. The
// handlers find it as the child "Friend" of the scene's root screen, so it is opened with addUI.
#pragma once

#include <deque>
#include <memory>

#include "core/managers/UIEffect.h"
#include "engine/input/EditBoxNode.h"
#include "legacy/friends/PlayerRows.h"

namespace moonharbor::legacy {

class FriendsUI : public Control, public HasUIEffect {
public:
    FriendsUI();

    /// Applies to become that account's friend; needs no screen.
    static void addFriend(const std::string& id);

    /// These two show the list that FriendsData holds; friends appear one a frame.
    void refreshFriendList();
    void refreshRecommendList();
    void queryFriend(const UserData& user);

    UI_EFFECT uiEffect() const override { return FIRST_TEMP_LABEL; }
    void addStage() override;

private:
    enum class Tab { Friends, Recommended };

    void init() override;
    void showTab(Tab tab);
    void onTab(Tab tab);
    void onFrame();
    void addFriendRow(const UserInfoData& player);
    void onRecommend();
    void onSearch();

    List& friends_ = child<List>("myfriend.friendlist");
    std::deque<UserInfoData> waiting_;  // friends that have no row yet
    PlayerRows strangers_;
    std::shared_ptr<engine::EditBoxNode> searchBox_;
};

}  // namespace moonharbor::legacy
