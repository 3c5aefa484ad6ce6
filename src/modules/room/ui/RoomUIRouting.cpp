// What each phase and each event of the room's bus does to the room screen.

#include "core/utils/Common.h"
#include "engine/scene/Scheduler.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/ui/RoomUI.h"
#include "modules/room/ui/phase/CheckRoleUI.h"
#include "modules/room/ui/phase/GrabRoleUI.h"
#include "modules/room/ui/phase/GuardOpUI.h"
#include "modules/room/ui/phase/HunterOpUI.h"
#include "modules/room/ui/phase/SeerOpUI.h"
#include "modules/room/ui/phase/VoteUI.h"
#include "modules/room/ui/phase/WitchPoisonUI.h"
#include "modules/room/ui/phase/WitchSaveUI.h"
#include "modules/room/ui/phase/WolfOpUI.h"
#include "modules/room/ui/result/GameResultUI.h"
#include "modules/room/ui/result/ResultTipsUI.h"
#include "modules/room/ui/result/SeerResultUI.h"
#include "modules/room/ui/result/VoteRecordUI.h"

namespace moonharbor {
namespace {

using RoomCommon::playEffect;

// Seconds between the arrival of the end info and the victory or defeat sound.
constexpr double kEndSoundDelay = 3;
// Values of GCRoomEndInfo::win. With win at 0 a player of the wolves' team hears victory, and a
// player of any other team is measured against 1 and hears defeat.
constexpr int kWolvesWin = 0;
constexpr int kVillagersWin = 1;

PlayerData& roster() {
    return PlayerData::getInstance();
}

// Empty when the roster has no seat for the id. The handlers below then skip their message,
// because each of them names a seat number.
std::optional<int> seatOf(const std::string& id) {
    return roster().getPlayerById(id).pos;
}

}  // namespace

// Fills the pop-up before it goes on screen. The branch is settled at compile time, so a pop-up
// opened without data needs no refreshWithData at all. The pop-up must be constructible without
// arguments; those that take a phase are made by hand and passed to refreshPop.
template <class PopUp, class... Data>
void RoomUI::open(const Data&... data) {
    const auto popUp = make<PopUp>();
    if constexpr (sizeof...(Data) > 0) popUp->refreshWithData(data...);
    refreshPop(popUp);
}

// Each handler is registered with this object as its owner, and removeNotification drops them all
// by that owner, so a new line here needs no counterpart there. The speaking marks register on
// their own and are therefore started and stopped separately.
void RoomUI::addNotification() {
    using namespace GAME_MSG_EVENT;
    BaseSceneUI::addNotification();
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(GAME_PROCESS_MSG, &RoomUI::onGameProcess, this);
    bus.takeOver(PLAYER_INFO_UPDATE, &RoomUI::onPlayerInfoUpdate, this);
    bus.takeOver(ROOM_SELECT_CARD_LIST, &RoomUI::onRoomSelectCardList, this);
    bus.takeOver(ROOM_CARD, &RoomUI::onRoomCard, this);
    bus.takeOver(ROOM_ACTION_WOLF_KILL_RET, &RoomUI::onRoomActionWolfKillRet, this);
    bus.takeOver(ROOM_ACTION_WITCH_ANTIDOTE, &RoomUI::onRoomActionWitchAntidote, this);
    bus.takeOver(ROOM_ACTION_WITCH_POISON, &RoomUI::onRoomActionWitchPoison, this);
    bus.takeOver(ROOM_ACTION_WITCH_POISON_RET, &RoomUI::onRoomActionWitchPoisonRet, this);
    bus.takeOver(ROOM_ACTION_SEER_RET, &RoomUI::onRoomActionSeerRet, this);
    bus.takeOver(ROOM_ACTION_HUNTER_SHOOT_RET, &RoomUI::onRoomActionHunterShootRet, this);
    bus.takeOver(ROOM_NIGHT_RESULT, &RoomUI::onRoomNightResult, this);
    bus.takeOver(ROOM_DAY_VOTING_RESULT, &RoomUI::onRoomDayVotingResult, this);
    bus.takeOver(ROOM_END_INFO, &RoomUI::onRoomEndInfo, this);
    bus.takeOver(ROOM_READY, &RoomUI::onRoomReady, this);
    bus.takeOver(ROOM_QUIT, &RoomUI::onRoomQuit, this);
    bus.takeOver(ROOM_GO, &RoomUI::onRoomGo, this);
    speakingMarks_.addNotification();
}

void RoomUI::removeNotification() {
    GameManager::getInstance().removeEventListeners(this);
    speakingMarks_.removeNotification();
}

void RoomUI::onGameProcess(const PhaseRecord& phase) {
    // A player who was cut off while the next game began rejoins it past its "game_begin".
    const bool playsOn = phase.id > Phase::GAME_BEGIN && phase.id < Phase::GAME_END;
    // This has to run before diurnalChange overwrites lastId_. If ACTION arrives after GAME_END,
    // the rematch display ends once; ACTION is then stored, and the next phase of the same game
    // does not come in here again. GAME_BEGIN is left out because process_game_begin resets the
    // room itself.
    if (playsOn && (lastId_ == Phase::GAME_END || lastId_ == Phase::UNKNOWN)) endRematch();

    process(phase.key);
    diurnalChange(phase);
    speakingMarks_.beginPhase(phase.key);
}

// Phases without a case change nothing here, though diurnalChange and the speaking marks still
// hear of them.
void RoomUI::process(Phase phase) {
    switch (phase) {
        case Phase::GAME_BEGIN: return process_game_begin();
        case Phase::SHOW_CARD: return playEffect("look_card");
        case Phase::NIGHT_BEGIN: return playEffect("night_came");
        case Phase::ACTION: return process_action();
        case Phase::DAY_BEGIN: return playEffect("day_broke");
        case Phase::VOTING: return process_voting();
        case Phase::PK_VOTING: return process_pk_voting();
        case Phase::GAME_END: return process_game_end();
        case Phase::HUNTER_BE_KILL:
        case Phase::HUNTER_BE_VOTE:
            if (roster().getMyRoomCard() == CARD_TYPE::Hunter) refreshPop(make<HunterOpUI>(phase));
            return;
        default: return;
    }
}

void RoomUI::process_game_begin() {
    // The ready marks and the seer's list are emptied before the seats are redrawn at the end, so
    // that no seat is drawn from the last game's data.
    reset();
    GameData::getInstance().setIsGo(false);
    playEffect("game_start");
    seats_.refreshAll();
}

// Opens the night pop-up for a living wolf, guard or seer. The witch has no case, because her
// pop-ups come with messages of their own, in onRoomActionWitchAntidote and
// onRoomActionWitchPoison.
void RoomUI::process_action() {
    if (!roster().isMyAlive()) return;
    switch (roster().getMyRoomCard()) {
        case CARD_TYPE::Wolf: return open<WolfOpUI>();
        case CARD_TYPE::Guard: return open<GuardOpUI>();
        case CARD_TYPE::Seer: return open<SeerOpUI>();
        default: return;
    }
}

void RoomUI::process_voting() {
    playEffect("voting");
    playEffect("vote_act");
    if (roster().isMyAlive() && !roster().isMyExplicitIdiot()) refreshPop(make<VoteUI>(Phase::VOTING));
}

void RoomUI::process_pk_voting() {
    if (roster().isMyAlive()) refreshPop(make<VoteUI>(Phase::PK_VOTING));
}

// Redraws the seats and plays the closing sound only; the result pop-up waits for the end info,
// which is a separate event.
void RoomUI::process_game_end() {
    seats_.refreshAll();
    playEffect("game_over");
}

void RoomUI::onPlayerInfoUpdate(const PlayerIds& ids) {
    for (const std::string& id : ids) {
        refreshSeatUI(id);
    }
}

void RoomUI::onRoomSelectCardList(const GCRoomSelectCardList& offers) {
    open<GrabRoleUI>(offers);
}

void RoomUI::onRoomCard(const GCRoomCard& deal) {
    open<CheckRoleUI>(deal);
}

void RoomUI::onRoomActionWolfKillRet(const GCRoomActionWolfKillRet& kill) {
    if (const auto pos = seatOf(kill.id)) Common::showRoomMsg("狼人最终选择杀死的是%d号玩家", *pos);
}

void RoomUI::onRoomActionWitchAntidote(const GCRoomActionWitchAntidote& question) {
    playEffect("witch_act");
    open<WitchSaveUI>(question);
}

void RoomUI::onRoomActionWitchPoison(const GCRoomActionWitchPoison& question) {
    // A count of zero ends the matter with a notice, and the choice of a victim is never opened.
    if (question.poison == 0) return Common::showRoomMsg("你已无毒药可用。");
    open<WitchPoisonUI>();
}

void RoomUI::onRoomActionWitchPoisonRet(const GCRoomActionWitchPoisonRet& reply) {
    // Any nonzero ret is dropped without a message.
    if (reply.ret != 0) return;
    if (const auto pos = seatOf(reply.id)) Common::showRoomMsg("本轮毒杀[%d]号玩家", *pos);
}

// A rejoin replays the verdicts of earlier nights, only to bring the marks on the seats back.
void RoomUI::onRoomActionSeerRet(const GCRoomActionSeerRet& verdict) {
    const std::optional<int> pos = seatOf(verdict.id);
    // While join data is present the verdict counts as a replay, so neither the pop-up nor the
    // sound appears. A verdict on someone without a seat is skipped as well, since the pop-up
    // needs the number.
    if (!pos || GameData::getInstance().getOnlineJoinData()) return;
    open<SeerResultUI>(verdict.card, *pos);
    playEffect("seer_sound");
}

void RoomUI::onRoomActionHunterShootRet(const GCRoomActionHunterShootRet& shot) {
    if (const auto pos = seatOf(shot.id)) Common::showRoomMsg("猎人射杀%d号玩家", *pos);
}

void RoomUI::onRoomNightResult(const GCRoomNightResult& result) {
    // Both seats are brought up to date before the pop-up announces the night, so the two agree.
    refreshSeatUI(result.id1);
    refreshSeatUI(result.id2);
    open<ResultTipsUI>(result);
}

// The record goes into the video view and not through refreshPop, so an open pop-up stays. The
// next refreshPop takes the record away, and a further voting result replaces it. It is filled by
// hand because open calls refreshWithData only when it has data to pass.
void RoomUI::onRoomDayVotingResult() {
    removeVoteRecord();
    const auto record = make<VoteRecordUI>();
    record->refreshWithData();
    child("videoView").addChild(record);
    voteRecordUI_ = record;
}

void RoomUI::onRoomEndInfo(const GCRoomEndInfo& end) {
    // A result pop-up that is already on screen is kept; open would put a freshly built one in its
    // place.
    if (!getChildByType<GameResultUI>()) open<GameResultUI>(end);

    // Chosen now: by the time it plays, a quit or a rematch may have emptied the roster.
    const bool won =
        end.win == (roster().getMyTeam() == PlayerData::Team::Wolves ? kWolvesWin : kVillagersWin);
    // The callback captures only the outcome and not this screen, so it can still run after the
    // player has left the room.
    engine::Scheduler::getInstance().scheduleOnce([won] { playEffect(won ? "victory" : "defeat"); },
                                                  kEndSoundDelay);
}

void RoomUI::onRoomReady(const GCRoomReady& ready) {
    // An op of 1 sets the mark and any other value takes it off. A player whom no seat shows is
    // ignored.
    if (SeatUI* seat = getSeatById(ready.id)) seat->setReady(ready.op == 1);
}

// When the room goes on to a rematch, only the seats of players who left after the game are
// redrawn; the other seats keep their present look. An empty seat has no player, hence the null
// test.
void RoomUI::onRoomGo() {
    for (SeatUI& seat : seats_) {
        const Player* player = seat.getPlayer();
        if (player && player->playing == PLAYING_TYPE::LEFT_AFTER_GAME) seat.refreshData();
    }
}

}  // namespace moonharbor
