// The seat picker on which every night action and ballot is built. There is no confirming: each accepted tap
// goes to the server at once, and a tap on the picked seat withdraws the pick.
#pragma once

#include <optional>
#include <string>

#include "modules/room/ui/PushToTalk.h"
#include "modules/room/ui/SeatGrid.h"

namespace moonharbor {

class BaseOpUI : public BaseUI {
public:
    // For a picker with confirm and close buttons of its own; none has them, since a tap sends its pick at
    // once, so nothing calls these or overrides their hooks. Such a picker would wire its confirm button to
    // onConfirmClick, which hands the last tapped seat to onSeatConfirmClick (or asks the player to pick one
    // first), and its close button to onQuitClick, which removes the picker and then calls
    // onQuitClickCallback.
    void onConfirmClick();
    void onQuitClick();

    void clear() override;

protected:
    explicit BaseOpUI(PickKind kind = PickKind::Vote);

    /// A picker's own init goes on to mask the seats that cannot be picked.
    void init() override;
    void updateDuration(int leftTime) override;

    /// Sends the picker's message: `op` 1 picks the player and 0 withdraws the pick.
    virtual void sendPick(const std::string& playerId, int op) = 0;

    /// Refuses the dead and those who have left.
    virtual bool checkCanSelect(const std::string& playerId) const;

    /// Picks the seat's player, or withdraws the pick when it already is that player.
    virtual void onSeatClickCallback(SeatUI& seat, const std::string& playerId);
    virtual void onSeatConfirmClick(SeatUI& /*seat*/) {}
    virtual void onQuitClickCallback() {}

    /// Shows the tip picture of that name; an empty name hides them all.
    void setTopTips(std::string_view tip);

    const SeatGrid seats_{child("seatView")};
    PushToTalk speak_;                     // hidden until a picker shows it
    std::optional<std::string> playerId_;  // the current pick

private:
    void onSeatClick(SeatUI& seat);

    const PickKind kind_;
    SeatUI* selectedGrid_ = nullptr;
};

}  // namespace moonharbor
