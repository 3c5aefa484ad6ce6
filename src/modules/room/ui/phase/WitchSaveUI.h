// Shows the witch tonight's victim and asks whether she saves them. Without a victim or without the
// antidote it only informs. Any answer of the server closes it.
#pragma once

#include <optional>

#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class WitchSaveUI : public BaseUI {
public:
    WitchSaveUI();

    void refreshWithData(const GCRoomActionWitchAntidote& night);

protected:
    void init() override;
    void initUIEvent() override;
    void addNotification() override;
    std::optional<Phase> eventKey() const override;
    void updateDuration(int leftTime) override;

private:
    void onRoomActionWitchAntidoteRet() { removeFromParent(); }
    void showVictim(const std::string& id);

    bool antidote_ = true;
};

}  // namespace moonharbor
