// The guard's picker: anyone but last night's ward. An accepted protection is final and closes it.
#pragma once

#include "modules/room/ui/BaseOpUI.h"

namespace moonharbor {

class GuardOpUI : public BaseOpUI {
public:
    GuardOpUI() : BaseOpUI(PickKind::Guard) {}

protected:
    void init() override;
    void addNotification() override;
    std::optional<Phase> eventKey() const override { return Phase::ACTION; }
    bool checkCanSelect(const std::string& playerId) const override;
    void sendPick(const std::string& playerId, int op) override;

private:
    void onRoomActionGuardRet(const GCRoomActionGuardRet& answer);
};

}  // namespace moonharbor
