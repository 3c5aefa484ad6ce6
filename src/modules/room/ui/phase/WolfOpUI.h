// The wolves' picker. Each wolf sees the others' picks as badges on the seats, and can talk to the pack.
#pragma once

#include <map>
#include <string>

#include "modules/room/ui/BaseOpUI.h"

namespace moonharbor {

class WolfOpUI : public BaseOpUI {
public:
    WolfOpUI() : BaseOpUI(PickKind::Wolf) {}

protected:
    void init() override;
    void addNotification() override;
    std::optional<Phase> eventKey() const override { return Phase::ACTION; }
    void onSeatClickCallback(SeatUI& seat, const std::string& playerId) override;
    void sendPick(const std::string& playerId, int op) override;

private:
    void onRoomActionWolfKill(const GCRoomActionWolfKill& pick);
    void onRoomSpeechBegin(const GCRoomSpeechBegin& speech) { showVoice(speech.id, true); }
    void onRoomSpeechOver(const GCRoomSpeechOver& speech) { showVoice(speech.id, false); }
    void showVoice(const std::string& id, bool talking);

    std::map<std::string, std::string> killerList_;  // from wolf to target
};

}  // namespace moonharbor
