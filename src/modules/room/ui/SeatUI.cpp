/*
 * Draws a seat by hiding its marks, fetching the roster's record at its number and then showing
 * what that record calls for. The portrait outlasts this clearing, so that it is rebuilt only when
 * another player sits down. The speaking ring and the voice bars run beside it on two timers,
 * which are both stopped and started through speakCountDown. The kill badges form a pool that
 * grows on demand and is reused.
 */
#include "modules/room/ui/SeatUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "core/ui/OneLine.h"
#include "core/ui/Progress.h"
#include "engine/action/Actions.h"
#include "modules/room/GameData.h"
#include "modules/room/ui/FaceClip.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {
namespace {

constexpr Vec2 kNumberPosition{-22, 204};

// The wolves' badges stand on the portrait's top edge, between this seat's number and the next seat's. At
// this size three of them fill that strip a full step apart, clear of the face, of this seat's name and of
// the name of the seat above; more close up within the same strip, each overlapping only the rim of the
// one before, so that no badge reaches under the next seat's number.
constexpr Vec2 kKillRow{46.5f, 230};
constexpr float kKillBadgeScale = 0.7f;
constexpr float kKillBadgeStep = 55;
constexpr float kKillRowLength = 2 * kKillBadgeStep;  // from the first badge to the last

float killBadgeStep(std::size_t badges) {
    // Four badges stand 110 / 3, about 36.7, apart and six stand 22 apart, so the last is 110 from
    // the first in either case. Up to three badges take the full 55, which also keeps the divisor
    // from being zero for one badge.
    return badges <= 3 ? kKillBadgeStep : kKillRowLength / static_cast<float>(badges - 1);
}

constexpr double kVoiceBarSeconds = 0.5;
constexpr int kVoiceBars = 3;

/// Kept clear on either side of the name plate's text.
constexpr float kNameMargin = 8;

}  // namespace

SeatUI::SeatUI(int pos) : BaseUI("res/room/seat/SeatSkin", {"res/room/seat/Seat-0.plist"}), pos_(pos) {
    name = fmt::format("Seat{}", pos);
}

void SeatUI::initUI() {
    // The number must exist before resetSeat runs, because that hides it through setPosNumber.
    number_ = make<NumberUI>();
    addChild(number_).setPosition(kNumberPosition);
    resetSeat();
    speakCountDown(false);
    openTimer();
}

// Leaves the portrait and faceId_ alone, so that showPlayer can keep the picture of a player who
// is still here.
void SeatUI::resetSeat() {
    for (const char* mark : {"quitElect", "joinElect", "Owner", "policeIcon"}) {
        show(mark, false);
    }
    setSelect(false);
    setOfflineState(false);
    setReady(false);
    setSeerFlag({});
    setIdenity(CARD_TYPE::Hidden);
    setTag({});
    setTalked(false);
    setSelectedIcon(false);
    setDeadState(DEAD_TYPE::ALIVE);
    child<Label>("txtName").setString("");
    setBg(Background::Empty);
    setPosNumber(false);
    speakVoiceVisible(false);
}

void SeatUI::refreshData() {
    resetSeat();
    player_ = PlayerData::getInstance().getPlayerByPos(pos_);
    // Comes before the early returns, because resetSeat does not touch these two backgrounds and a
    // seat that has lost its player must drop "mybg" too.
    setMyBg();
    // The empty background is already up from resetSeat; the portrait is what remains to be taken
    // off.
    if (!player_) return removePlayer();
    if (player_->playing == PLAYING_TYPE::LEFT_AFTER_GAME) return vacate();

    drawPlayer();
    // Must come after drawPlayer, since it replaces the fate drawn there and may take the portrait
    // off again.
    if (GameData::getInstance().isGameEnd()) drawAfterGame();
}

void SeatUI::drawPlayer() {
    PlayerData& roster = PlayerData::getInstance();
    showOnOneLine(child<Label>("txtName"), player_->name.value_or(""), 2 * kNameMargin);
    setPosNumber(true);
    showPlayer();

    const CARD_TYPE card = roster.getRoomCard(*player_);
    setIdenity(card);
    // The seer's finding is drawn only when the card has no UI name, so it does not compete with a
    // known identity.
    if (RoomCommon::ID2UINAME(card).empty()) setSeerFlag(roster.getSeerCard(player_->id));

    setDeadState(shownFate(*player_));
    // The offline mark goes on for an isOnline of 1, and only while the record says the player is
    // alive.
    setOfflineState(player_->dead == DEAD_TYPE::ALIVE && player_->isOnline == 1);
}

void SeatUI::drawAfterGame() {
    setReady(PlayerData::getInstance().getRoomReady(player_->id));
    // Must follow setReady, because it takes the ready mark off the room's owner again.
    updateOwner();
    setDeadState(DEAD_TYPE::ALIVE);
    if (player_->playing != PLAYING_TYPE::IN_ROOM) vacate();
}

void SeatUI::vacate() {
    removePlayer();
    setBg(GameData::getInstance().getIsGo() ? Background::Matching : Background::Empty);
}

void SeatUI::endClear() {
    setDeadState(DEAD_TYPE::ALIVE);
    speakCountDown(false);
    setSeerFlag({});
    if (player_ && player_->playing != PLAYING_TYPE::LEFT_AFTER_GAME) {
        setIdenity(player_->card.value_or(CARD_TYPE::Hidden));
    }
    setTag({});
    setSelectedIcon(false);
    updateSheriff();
}

const Player* SeatUI::getPlayer() {
    // Asks the roster only while no record is held; a held record is returned until refreshData
    // replaces it. Since the result is stored, getPlayerId can answer for this seat from then on.
    if (!player_) player_ = PlayerData::getInstance().getPlayerByPos(pos_);
    return player_.get();
}

std::optional<std::string> SeatUI::getPlayerId() const {
    return player_ ? std::optional(player_->id) : std::nullopt;
}

void SeatUI::showPlayer() {
    // The same face is kept as it is, so a refresh does not rebuild the portrait. player_ must not
    // be null here.
    if (faceId_ == player_->id) return;
    removePlayer();
    Control& head = child("seat");
    head.addChild(make<FaceClip>(player_->id, head, head.child<DisplayObject>("headMask")));
    faceId_ = player_->id;
}

void SeatUI::removePlayer() {
    child("seat").removeChildByName(FaceClip::kName);
    // Without this, showPlayer would take the removed face for one still drawn and leave the seat
    // without a portrait when the same player returns.
    faceId_.reset();
}

void SeatUI::setBg(Background background) {
    show("seat.lockBg", false);
    show("seat.emptyBg", background == Background::Empty);
    show("seat.matchingBg", background == Background::Matching);
}

void SeatUI::setPosNumber(bool visible) {
    // The record is passed on only for showing; resetSeat also hides the number on seats where
    // player_ is null.
    if (visible) number_->setData(player_.get());
    number_->setVisible(visible);
}

void SeatUI::setMyBg() {
    const bool mine = player_ && PlayerData::getInstance().isMe(player_->id);
    show("mybg", mine);
    show("otherbg", !mine);
}

void SeatUI::setIdenity(CARD_TYPE card) {
    showOnly(child("identityView"), fmt::format("identity{}", RoomCommon::ID2UINAME(card)));
}

void SeatUI::setSeerFlag(std::optional<RoomCommon::SEER_TYPE> mark) {
    // An absent mark equals neither value, so passing {} hides both pictures.
    show("seerView.seerGood", mark == RoomCommon::SEER_TYPE::GOOD);
    show("seerView.seerWolf", mark == RoomCommon::SEER_TYPE::WOLF);
}

void SeatUI::setTag(std::string_view role) {
    showOnly(child("tag"), fmt::format("tag{}", role));
}

void SeatUI::setDeadState(DEAD_TYPE dead) {
    showOnly(child("seatMask"), RoomCommon::deathMaskName(dead));
}

void SeatUI::setTalkedIconGray(bool lit) {
    child<DisplayObject>("talked").shader(lit ? Shader::Effect{} : Shader::SHADER_TYPE_GRAY);
}

void SeatUI::setSelectedIcon(bool visible, PickKind kind) {
    show("selectedIcons", visible);
    if (visible) showOnly(child("selectedIcons"), fmt::format("{}Selected", typeName(kind)));
}

void SeatUI::setSelect(bool visible, Overlay overlay) {
    show("select", visible);
    show("select.selectBg", visible);
    show("select.selectGuard", visible && overlay == Overlay::Guarded);
}

void SeatUI::updateOwner() {
    // Needs a seated player, unlike updateSheriff, which copes with a null player_.
    const bool owner = PlayerData::getInstance().isRoomOwnerById(player_->id);
    show("Owner", owner);
    if (owner) setReady(false);
}

void SeatUI::updateSheriff() {
    show("policeIcon", player_ && player_->sheriff == SHERIFF_TYPE::ELECTED);
}

void SeatUI::setKillerMark(const PlayerIds& wolves) {
    // Badges are added until there is one for each wolf and are never taken out. If four wolves
    // become two, the third and fourth badges are only hidden, ready for the next call.
    while (killList_.size() < wolves.size()) {
        const auto badge = make<NumberUI>();
        badge->name = fmt::format("killer{}", killList_.size() + 1);
        badge->setScale(kKillBadgeScale);
        addChild(killList_.emplace_back(badge));
    }
    const float step = killBadgeStep(wolves.size());
    for (std::size_t i = 0; i < killList_.size(); ++i) {
        NumberUI& badge = *killList_[i];
        badge.setVisible(i < wolves.size());
        if (!badge.isVisible()) continue;
        // Three badges land at x = 46.5, 101.5 and 156.5. With four, the third moves in to about
        // 119.8.
        badge.setPosition(kKillRow + Vec2{step * static_cast<float>(i), 0});
        badge.setData(&PlayerData::getInstance().getPlayerById(wolves[i]));
        badge.bgShow(true, NumberUI::Background::Wolf);
    }
}

void SeatUI::speakCountDown(bool start, std::optional<int> total, std::optional<int> maxDt) {
    auto& ring = child<Progress>("speakState.speakCD");
    // Whatever ran before is stopped first, both timers included, so a second call starts afresh
    // instead of adding another set of timers.
    ring.stopAllActions();
    ring.setPercent(0);
    delTimer(clearTimer_);
    delTimer(cdTimer_);
    show("speakState", start);
    if (!start) return;

    // Without a length, or once the game is over, the ring stays hidden and only the voice bars
    // are stepped.
    const bool counting = total && !GameData::getInstance().isGameEnd();
    ring.setVisible(counting);
    // At least one second, which keeps the divisor in startRing above zero.
    if (counting) startRing(std::max(*total, 1), maxDt);
    // The step is kept inside the callback, so each start counts from 1 again.
    cdTimer_ = addTimer([this, step = 0]() mutable { speakVoice(++step); }, kVoiceBarSeconds, kForever, this);
}

void SeatUI::startRing(int total, std::optional<int> maxDt) {
    // If no speech length is configured either, total stands in for the whole and the ring starts
    // full.
    if (!maxDt) maxDt = GameData::getInstance().getConfiguredDt(Phase::SPEECH);
    const double whole = std::max(maxDt.value_or(total), total);
    // For 20 seconds of 60, the part already gone is 66.7, floored to 66, so the ring starts at
    // 34. As whole is never less than total, the result stays between 1 and 100.
    const auto percent = static_cast<float>(100 - std::floor((whole - total) / whole * 100));

    auto& ring = child<Progress>("speakState.speakCD");
    ring.setReverseDirection(true);
    ring.setPercent(percent);
    ring.runAction(engine::actions::progressFromTo(total, percent, 0));
    // When the time is up this hides the whole speaking state, voice bars included, without
    // waiting for a message that the turn has ended.
    clearTimer_ = addTimer([this] { speakCountDown(false); }, total, 1, this);
}

void SeatUI::speakVoice(int step) {
    for (int bar = 1; bar <= kVoiceBars; ++bar) {
        // Steps 1, 2 and 3 light two, three and one bar, and then the pattern repeats.
        show(fmt::format("speakState.voiceProgress.speakVoice{}", bar), bar <= step % kVoiceBars + 1);
    }
}

// After the game anyone may talk at any time, so every seat stays ready to show its bars.
void SeatUI::speakVoiceVisible(bool visible) {
    show("speakState.voiceProgress", visible);
    show("speakState.speakBg", visible);
    if (GameData::getInstance().isGameEnd()) speakCountDown(true);
}

}  // namespace moonharbor
