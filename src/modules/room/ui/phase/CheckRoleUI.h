// Shows the player the card that they were dealt, for the length of the phase.
#pragma once

#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class CheckRoleUI : public BaseUI {
public:
    CheckRoleUI();

    /// A card that is no role leaves only the dimmed room.
    void refreshWithData(const GCRoomCard& deal);
    void reset() { hideChildren(*this); }

protected:
    void init() override;
    std::optional<Phase> eventKey() const override { return Phase::SHOW_CARD; }
};

}  // namespace moonharbor
