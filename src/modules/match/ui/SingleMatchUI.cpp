/*
 * Asks for a match as soon as the screen is initialised, then keeps its labels current from two
 * sources: the server's results, through the public update methods, and the frame event, which
 * drives the elapsed time. Cancelling sends the message and removes the screen at once, without
 * waiting for a reply. addStage and clear switch the music between a matching track and a
 * main-scene track.
 */
#include "modules/match/ui/SingleMatchUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "config/MatchConfig.h"
#include "core/net/Network.h"
#include "core/ui/Label.h"
#include "core/ui/Progress.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "modules/match/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {
namespace {

// Minutes do not roll over into hours: 75 gives 01:15 and 3700 gives 61:40.
std::string minutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

/// In from `startX` by `distance`, a rest, and out again, for ever.
void drift(DisplayObject& cloud, float startX, float distance) {
    using namespace engine::actions;
    cloud.setPositionX(startX);
    // The moves are relative and must cancel out, or the cloud would end each round further from
    // startX.
    cloud.runAction(repeatForever(sequence(moveBy(10, {distance, 0}), delay(3), moveBy(10, {-distance, 0}))));
}

}  // namespace

SingleMatchUI::SingleMatchUI(RoomModel model)
    : BaseSceneUI("res/match/MatchSkin", {"res/match/Match-0.plist"}), gameModel_(model) {
    require(model != RoomModel::None, "matching needs a room model");
}

void SingleMatchUI::init() {
    BaseSceneUI::init();
    Network::sendMsg(CGMatchStart{gameModel_});
}

void SingleMatchUI::initUI() {
    showModel();
    // The table's estimate stands until the server's first result replaces it; a model without a
    // row leaves the label as the skin has it.
    if (const MatchMode* mode = findRow(MatchConfig, gameModel_)) updateImputedtime(mode->imputedTime);
    startCloudAnimate();
    showMatchTime();
    // Counts the player alone until the server reports.
    updateCnt(1);
}

void SingleMatchUI::initUIEvent() {
    child("cancle").addEventListener(Event::Click, &SingleMatchUI::onCancle, this);
    addEventListener(Event::Frame, &SingleMatchUI::onFrame, this);
    openTimer();
}

void SingleMatchUI::showModel() {
    showOnly(child("model"), fmt::format("model{}", static_cast<int>(gameModel_)));
    if (const MatchMode* mode = findRow(MatchConfig, gameModel_)) {
        child<Label>("tipsLabel").setString(Random::getInstance().pick(mode->tips));
    }
}

void SingleMatchUI::updateModel(RoomModel model) {
    // Results can repeat the same model; returning early keeps the current tip instead of picking
    // another at random each time.
    if (model == gameModel_ || !findRow(MatchConfig, model)) return;
    gameModel_ = model;
    showModel();
}

void SingleMatchUI::startCloudAnimate() {
    Control& sky = child("animate");
    auto& fromLeft = sky.child<DisplayObject>("left2right");
    auto& fromRight = sky.child<DisplayObject>("right2left");
    // A cloud 300 wide moves between x -300 and 0. In a sky 1280 wide, its counterpart of the same
    // width moves between 1280 and 980.
    drift(fromLeft, -fromLeft.getContentSize().width, fromLeft.getContentSize().width);
    drift(fromRight, sky.getContentSize().width, -fromRight.getContentSize().width);
}

void SingleMatchUI::updateCnt(int cnt) {
    const int total = seatCount(gameModel_);
    child<Label>("matchCntLabel").setString(fmt::format("已匹配{}/{} 人", cnt, total));
    // With 3 of 12 seats matched the bar stands at 25 percent.
    child<Progress>("match").setPercent(100.f * static_cast<float>(cnt) / static_cast<float>(total));
}

void SingleMatchUI::updateImputedtime(int seconds) {
    // A negative estimate is shown as 00:00.
    child<Label>("imputedTimeLabel").setString("预计时间: " + minutesAndSeconds(std::max(seconds, 0)));
}

void SingleMatchUI::showMatchTime() {
    // The cast drops the fraction, so 59.9 seconds still reads 00:59.
    child<Label>("matchTimeLabel").setString("匹配中: " + minutesAndSeconds(static_cast<int>(matchTime_)));
}

void SingleMatchUI::onFrame(const FrameRecord& frame) {
    matchTime_ += frame.delay;
    showMatchTime();
}

void SingleMatchUI::onCancle() {
    Network::sendMsg(CGMatchCancle{});
    removeFromParent();
}

void SingleMatchUI::addStage() {
    const int track = Random::getInstance().between(1, 2);
    SoundManager::getInstance().playMusic(fmt::format("mainScene/MatchMusic{}.mp3", track));
}

void SingleMatchUI::clear() {
    BaseSceneUI::clear();
    // These tracks are numbered from 0, the matching ones from 1.
    const int track = Random::getInstance().between(0, 1);
    SoundManager::getInstance().playMusic(fmt::format("mainScene/main_bgm_{}.mp3", track));
}

}  // namespace moonharbor
