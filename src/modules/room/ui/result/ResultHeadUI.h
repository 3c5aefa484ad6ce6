// One player on the victory and defeat page: seat, role, and how they died or else their avatar.
#pragma once

#include "modules/room/PlayerData.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class ResultHeadUI : public BaseUI {
public:
    explicit ResultHeadUI(Player player);

    /// Centres the head in `parent`, unless that already has a head for this seat.
    void attachTo(Control& parent);

    void refreshData();
    void setPosNumber(bool visible);
    void setBottomIdenity(CARD_TYPE card);
    void setDeadState(DEAD_TYPE dead);
    void showPlayer();
    void removePlayer();

protected:
    void initUI() override { refreshData(); }

private:
    const Player data_;
    const int pos_ = data_.pos.value_or(0);
    Control& seat_ = child("seat");
};

}  // namespace moonharbor
