// The paid role grab before the deal: up to three roles that the player can claim for diamonds. Nothing is
// charged or disabled here until the server answers.
#pragma once

#include <vector>

#include "modules/recharge/BalanceScreen.h"
#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class GrabRoleUI : public BaseUI, public BalanceScreen {
public:
    GrabRoleUI();

    /// Call once. Offers beyond the third are not shown.
    void refreshWithData(const GCRoomSelectCardList& offers);

    /// Shows the player's balances as they are now.
    void buildMoneyInfo() override;

protected:
    void init() override;
    void addNotification() override;
    std::optional<Phase> eventKey() const override { return Phase::SELECT_CARD; }
    void updateDuration(int leftTime) override;

private:
    /// One offer and the card that shows it.
    struct Slot {
        SelectCardData offer;
        Control& view;

        void fill() const;
        void showTaken(int count) const;
        void close() const;
        void showSoldOut() const;
        void showWon() const;
    };

    void centreSlots();
    const Slot* findSlot(CARD_TYPE card) const;
    void onRoomSelectCard(const GCRoomSelectCard& answer);
    void onRoomSelectCardRet(const GCRoomSelectCardRet& count);

    std::vector<Slot> slots_;
};

}  // namespace moonharbor
