// The room screen: the top bar, the display area, the seats, the operation bar, and at most one pop-up.
// RoomUI.cpp builds that frame; RoomUIRouting.cpp turns the events of the room's bus into what it shows.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "core/base/BaseSceneUI.h"
#include "modules/room/PhaseRecord.h"
#include "modules/room/ui/SeatGrid.h"
#include "modules/room/ui/SpeakingMarks.h"

namespace moonharbor {

class DisplayAreaUI;
class LabelAtlas;
class OperationUI;

class RoomUI : public BaseSceneUI {
public:
    RoomUI();

    /// The screen of the running scene; null outside the room.
    static RoomUI* current();

    /// Shows `ui` on top, in place of the last pop-up and of the day's vote record.
    void refreshPop(const ControlPtr& ui);

    /// The model's side of leaving. It sends nothing and does not change the scene.
    void quitRoom();

    /// The room is no longer matching again: the banner goes, and the seats and the bar are drawn anew.
    void endRematch();

    SeatUI* getSeatById(const std::string& id) const { return seats_.getSeatById(id); }

    /// It is drawn inside the video view, but is no child control: no touch or name reaches it.
    DisplayAreaUI& displayAreaUI() const { return *displayAreaUI_; }

    void addStage() override;
    void clear() override;

protected:
    void init() override;
    double secondsUntilFrameListenersWork() const override;
    void initUI() override;
    void initUIEvent() override;
    void addNotification() override;
    void removeNotification() override;

private:
    void buildDayCounter();
    void buildDisplayArea();
    template <class Dialog>
    void openDialog();

    void onFrame();
    void reset();
    void diurnalChange(const PhaseRecord& phase);
    void playNightMusic(Phase phase);
    void refreshSeatUI(const std::string& id);
    void removeVoteRecord();

    /// Builds a pop-up, fills it with `data` and shows it.
    template <class PopUp, class... Data>
    void open(const Data&... data);

    void onGameProcess(const PhaseRecord& phase);
    void process(Phase phase);
    void process_game_begin();
    void process_action();
    void process_voting();
    void process_pk_voting();
    void process_game_end();

    void onPlayerInfoUpdate(const PlayerIds& ids);
    void onRoomSelectCardList(const GCRoomSelectCardList& offers);
    void onRoomCard(const GCRoomCard& deal);
    void onRoomActionWolfKillRet(const GCRoomActionWolfKillRet& kill);
    void onRoomActionWitchAntidote(const GCRoomActionWitchAntidote& question);
    void onRoomActionWitchPoison(const GCRoomActionWitchPoison& question);
    void onRoomActionWitchPoisonRet(const GCRoomActionWitchPoisonRet& reply);
    void onRoomActionSeerRet(const GCRoomActionSeerRet& verdict);
    void onRoomActionHunterShootRet(const GCRoomActionHunterShootRet& shot);
    void onRoomNightResult(const GCRoomNightResult& result);
    void onRoomDayVotingResult();
    void onRoomEndInfo(const GCRoomEndInfo& end);
    void onRoomReady(const GCRoomReady& ready);
    void onRoomQuit() { seats_.refreshAll(); }
    void onRoomGo();

    const SeatGrid seats_{child("seatView")};
    SpeakingMarks speakingMarks_{seats_};
    std::shared_ptr<OperationUI> operationUI_;
    std::shared_ptr<DisplayAreaUI> displayAreaUI_;
    std::shared_ptr<LabelAtlas> atlas_;  // the day counter
    Weak<Control> popUI_;                // both close themselves without telling
    Weak<Control> voteRecordUI_;
    Phase lastId_ = Phase::UNKNOWN;
    std::time_t clockShownAt_ = -1;
};

}  // namespace moonharbor
