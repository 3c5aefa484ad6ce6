/*
 * Keeps the wish to be in a room apart from the engine's state: lastRoomId_ is the room wanted, 0
 * for none, and is set even when a join fails. Joining, quitting and the microphone and speaker
 * calls all steer by it. When the engine answers that it is in the wrong state, the manager
 * initialises or joins again, and leaves what still fails to a delayed call.
 */
#include "core/voice/VoiceManager.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor {
namespace {

using enum TZ::VoiceResult;

constexpr int kTries = 2;
constexpr double kSwitchSeconds = 0.5;
constexpr double kRetrySeconds = 1;

}  // namespace

void VoiceManager::DelayedCall::start(double seconds, std::function<void()> call) {
    cancel();
    id_ = engine::Scheduler::getInstance().scheduleOnce(std::move(call), seconds);
}

void VoiceManager::DelayedCall::cancel() {
    // The scheduler may already be gone when an owner is destroyed, so it is looked up without
    // insisting on one. The id also outlives a call that has run, until the next cancel.
    auto* scheduler = engine::Scheduler::findInstance();
    if (id_ && scheduler) scheduler->unschedule(*id_);
    id_.reset();
}

VoiceManager::VoiceManager(TZ::VoiceEngine& engine, VoiceSettings settings,
                           std::function<std::string()> account)
    : voice_(engine, std::move(settings)), account_(std::move(account)) {}

void VoiceManager::voiceInit(bool force) {
    // Runs once unless forced; a forced run makes a new open id from the account and the current
    // time.
    if (!voice_.isPhone() || (initFlag_ && !force)) return;
    initFlag_ = true;
    voice_.init(account_() + std::to_string(WallClock::getInstance().now()));
}

std::optional<Voice::Result> VoiceManager::voiceJoin(std::optional<RoomId> roomId) {
    if (!voice_.isPhone()) return NoVoiceOnPlatform;
    if (!roomId) return std::nullopt;
    if (*roomId == lastRoomId_) return voice_.joinTeamRoom(roomId);
    if (lastRoomId_ == 0) return joinFirstRoom(*roomId);

    // Quitting does not block, so the join waits for it.
    voiceQuit();
    // Must follow voiceQuit, which sets it to 0.
    lastRoomId_ = *roomId;
    delayedJoin_.start(kSwitchSeconds, [this] {
        // Reads the room when the timer fires: a quit in between leaves 0 and nothing is joined.
        // Going from 5 to 7 and at once to 9 replaces the timer, so only 9 is joined.
        if (lastRoomId_ != 0) voice_.joinTeamRoom(lastRoomId_);
    });
    return std::nullopt;
}

Voice::Result VoiceManager::joinFirstRoom(RoomId roomId) {
    // This starting value only lets the loop begin. Each NotInitialised answer forces a new init,
    // and any other answer ends the loop.
    Voice::Result result = NotInitialised;
    for (int tries = 0; tries < kTries && result == NotInitialised; ++tries) {
        result = voice_.joinTeamRoom(roomId);
        if (result == NotInitialised) voiceInit(true);
    }
    // Remembered even after a failure, so that a later microphone or speaker call can try the join
    // again.
    lastRoomId_ = roomId;
    return result;
}

void VoiceManager::voiceQuit(std::optional<RoomId> roomId) {
    const RoomId room = roomId.value_or(lastRoomId_);
    if (!voice_.isPhone() || room == 0) return;
    micRetry_.cancel();
    speakerRetry_.cancel();
    // Quitting another room leaves the remembered one too: with 5 remembered, quitting 8 quits 5
    // and then 8.
    if (lastRoomId_ != 0 && lastRoomId_ != room) voice_.quitRoom(lastRoomId_);
    voice_.quitRoom(room);
    lastRoomId_ = 0;
}

std::optional<Voice::Result> VoiceManager::operate(DelayedCall& retry, Operation operation) {
    // An older retry must not undo this call, least of all reopen a released microphone.
    retry.cancel();
    if (lastRoomId_ == 0) return std::nullopt;
    std::optional<Voice::Result> result;
    for (int tries = 0; tries < kTries; ++tries) {
        result = (voice_.*operation)();
        // Prepares the engine for the next call, but this one still returns NotInitialised; only
        // WrongRoomState goes round the loop.
        if (result == NotInitialised) voiceInit(true);
        if (result != WrongRoomState) return result;
        // The id equals the remembered one, so this joins directly and gives a result at once. On
        // success the operation is tried again; otherwise it runs once more after a second, and
        // that answer reaches nobody.
        if (voiceJoin(lastRoomId_) != Success) {
            retry.start(kRetrySeconds, [this, operation] { (voice_.*operation)(); });
            return std::nullopt;
        }
    }
    return result;
}

void VoiceManager::voicePoll() {
    if (voice_.isPhone()) voice_.poll();
}

void VoiceManager::voiceResume() {
    // The flag is set only on phones, so it stands for the platform check as well.
    if (initFlag_) voice_.resume();
}

}  // namespace moonharbor
