// The pop-up in which the player accepts or ignores the applications of others.
#pragma once

#include "core/managers/UIEffect.h"
#include "legacy/friends/PlayerRows.h"

namespace moonharbor::legacy {

class FriendsMesUI : public Control, public HasUIEffect {
public:
    FriendsMesUI();

    /// Shows the list that FriendsData holds.
    void refreshApplyList();

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }
    bool touch(TouchRecord& record) override;

private:
    List& list_ = child<List>("list");
    PlayerRows applicants_;
};

}  // namespace moonharbor::legacy
