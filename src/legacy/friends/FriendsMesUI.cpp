/*
 * Shows the applications in reusable rows whose two buttons send the answer for that row's
 * account. A row stays until the server's reply leads to a new list and another
 * refreshApplyList().
 */
#include "legacy/friends/FriendsMesUI.h"

#include "core/net/Network.h"
#include "core/utils/Widgets.h"

namespace moonharbor::legacy {

namespace {

// One function for both buttons: the message type is the answer, and the account is its one field.
template <class Answer>
void answer(const std::string& id) {
    Network::sendMsg(Answer{id});
}

}  // namespace

FriendsMesUI::FriendsMesUI()
    : Control("res/friends/FriendMesSkin", {"res/friends/FriendMes.plist", "res/common/an.plist"}),
      applicants_(list_, {{"agree", answer<CGFriendAccept>}, {"delt", answer<CGFriendReject>}}, "heroName",
                  "战斗力：") {
    // Hidden until the first list arrives.
    list_.setVisible(false);
}

void FriendsMesUI::refreshApplyList() {
    list_.setVisible(true);
    applicants_.show(FriendsData::getInstance().getUserList());
    // Runs after show(), so that rows just added are covered as well.
    for (const auto& row : list_.itemContainer()) {
        row->child<Label>("txttime").setVisible(false);
    }
}

bool FriendsMesUI::touch(TouchRecord& record) {
    return Common::outSideTouch(*this, record);
}

}  // namespace moonharbor::legacy
