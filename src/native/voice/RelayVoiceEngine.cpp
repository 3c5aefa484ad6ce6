#include "native/voice/RelayVoiceEngine.h"

#include <array>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "native/voice/VoiceDevices.h"
#include "native/voice/VoiceSession.h"
#include "transport/Readiness.h"

namespace moonharbor::TZ {
namespace {

using enum VoiceResult;

using namespace std::chrono_literals;

/// While sound flows; a datagram is served as it arrives. A quiet room is pumped less often: a microphone's
/// first frame waits one sound frame at most.
constexpr auto kPumpInterval = 4ms;
constexpr auto kQuietPumpInterval = 20ms;

bool fitDatagram(const auto&... texts) {
    return ((texts.size() <= wire::kMaxVoiceField) && ...);
}

}  // namespace

/// A session, the thread that pumps it, and the lock between that thread and the game.
class RelayVoiceEngine::Stay {
public:
    Stay(VoiceDevices& devices, const RelayAddress& relay, const wire::VoiceJoin& request, int timeoutMs)
        : devices_(devices), start_(devices.now()), session_(relay, request, VoiceSession::Time(timeoutMs)) {
        pump();
        if (!devices.runInRealTime()) return;
        thread_ = std::jthread([this](const std::stop_token& stop) {
            devices_.enterRealTimeThread();
            const std::stop_callback onStop(stop, [this] { wakeUp_.ring(); });
            while (!stop.stop_requested()) {
                pump();
                awaitWork();
            }
        });
    }

    /// Has a quiet pump's wait end now, when sound is about to flow.
    void hurry() { wakeUp_.ring(); }

    auto call(auto operation, auto... arguments) {
        const std::scoped_lock lock(mutex_);
        return std::invoke(operation, session_, std::move(arguments)...);
    }

    void pumpUnlessThreaded() {
        if (!isThreaded()) pump();
    }
    bool isThreaded() const { return thread_.joinable(); }

private:
    void pump() { call(&VoiceSession::pump, devices_.now() - start_); }

    /// Until a datagram arrives, hurry() is called, or the session's interval is up.
    void awaitWork() {
        std::chrono::milliseconds interval;
        int socket = -1;
        {
            const std::scoped_lock lock(mutex_);
            interval = session_.isBusy() ? kPumpInterval : kQuietPumpInterval;
            socket = session_.descriptor();
        }
        transport::awaitReadable(std::array{socket, wakeUp_.descriptor()}, interval);
        wakeUp_.clear();
    }

    VoiceDevices& devices_;
    const VoiceSession::Time start_;
    std::mutex mutex_;
    transport::WakeUp wakeUp_;
    VoiceSession session_;
    std::jthread thread_;
};

RelayVoiceEngine::RelayVoiceEngine(std::unique_ptr<VoiceDevices> devices,
                                   std::function<RelayAddress()> findRelay)
    : devices_(std::move(devices)), findRelay_(std::move(findRelay)) {}

RelayVoiceEngine::~RelayVoiceEngine() {
    leave();
}

VoiceResult RelayVoiceEngine::setAppInfo(const std::string& appId, const std::string& appKey,
                                         const std::string& openId) {
    if (!fitDatagram(appId, appKey, openId)) return InvalidArgument;
    identity_ = {appId, appKey, openId};
    return Success;
}

VoiceResult RelayVoiceEngine::init() {
    isInitialised_ = identity_.has_value();
    return isInitialised_ ? Success : InvalidArgument;
}

VoiceResult RelayVoiceEngine::setNotify(Notify notify) {
    notify_ = std::move(notify);
    return Success;
}

VoiceResult RelayVoiceEngine::setMode(int mode) {
    if (!isInitialised_) return NotInitialised;
    return mode == 0 ? Success : InvalidArgument;
}

VoiceResult RelayVoiceEngine::joinTeamRoom(const std::string& roomName, int timeoutMs) {
    if (!isInitialised_) return NotInitialised;
    if (!fitDatagram(roomName)) return InvalidArgument;
    followJoin();
    if (stay_) return WrongRoomState;
    roomName_ = roomName;
    wire::VoiceJoin request = *identity_;  // NOLINT(bugprone-unchecked-optional-access): init() needs it
    request.room = roomName;
    stay_ = std::make_unique<Stay>(*devices_, findRelay_(), request, timeoutMs);
    return Success;
}

// Leaving needs no answer, and so no time-out: a relay that misses it forgets the silent member anyway.
VoiceResult RelayVoiceEngine::quitRoom(const std::string& roomName, int /*timeoutMs*/) {
    if (!isInitialised_) return NotInitialised;
    followJoin();
    if (!stay_ || roomName != roomName_) return WrongRoomState;
    leave();
    notices_.emplace_back(QuitRoomNotice{VoiceOutcome::Success, roomName});
    return Success;
}

VoiceResult RelayVoiceEngine::poll() {
    if (!isInitialised_) return NotInitialised;
    if (stay_) stay_->pumpUnlessThreaded();
    followJoin();
    for (const VoiceNotice& notice : std::exchange(notices_, {})) {
        if (notify_) notify_(notice);
    }
    return Success;
}

// A joined session lives on its own thread, and tells the game nothing more until it is left.
bool RelayVoiceEngine::hasPollWork() const {
    return isInitialised_ && (!notices_.empty() || (stay_ && (!isInRoom_ || !stay_->isThreaded())));
}

VoiceResult RelayVoiceEngine::openMic() {
    const VoiceResult result = setOpen(mic_, true);
    return result == Success && mic_.isRunning && !isMicHeard_ ? MicrophoneRefused : result;
}

void RelayVoiceEngine::followJoin() {
    if (!stay_ || isInRoom_) return;
    const std::optional<JoinRoomNotice> outcome = stay_->call(&VoiceSession::getJoinOutcome);
    if (!outcome) return;
    notices_.emplace_back(*outcome);
    isInRoom_ = outcome->code == VoiceOutcome::Success;
    if (!isInRoom_) leave();
}

void RelayVoiceEngine::leave() {
    mic_.isOpen = speaker_.isOpen = isInRoom_ = false;
    updateMic();
    updateSpeaker();
    stay_.reset();
}

VoiceResult RelayVoiceEngine::setOpen(Device& device, bool open) {
    if (!isInitialised_) return NotInitialised;
    followJoin();
    if (!isInRoom_) return WrongRoomState;
    device.isOpen = open;
    updateMic();
    updateSpeaker();
    return Success;
}

VoiceResult RelayVoiceEngine::setPaused(bool paused) {
    if (!isInitialised_) return NotInitialised;
    isPaused_ = paused;
    updateMic();
    updateSpeaker();
    return Success;
}

// A press stands while no microphone opens: the devices go on trying, and what it hears is sent from then.
void RelayVoiceEngine::updateMic() {
    const bool shouldRun = mic_.isOpen && !isPaused_;
    if (shouldRun == mic_.isRunning) return;
    mic_.isRunning = shouldRun;
    if (!shouldRun) {
        stay_->call(&VoiceSession::setMicrophone, nullptr);
        devices_->stopCapture();
        return;
    }
    auto captured = std::make_shared<SampleQueue>();
    stay_->call(&VoiceSession::setMicrophone, captured);
    isMicHeard_ = devices_->startCapture(std::move(captured));
    if (!isMicHeard_ && !std::exchange(hasReportedNoMic_, true))
        trace("no microphone, so the others will not hear you until one opens");
    stay_->hurry();
}

void RelayVoiceEngine::updateSpeaker() {
    const bool shouldRun = speaker_.isOpen && !isPaused_;
    if (shouldRun == speaker_.isRunning) return;
    if (!shouldRun) {
        devices_->stopPlayback();
        stay_->call(&VoiceSession::setSpeaker, nullptr);
    } else if (auto output = std::make_shared<SampleQueue>(); devices_->startPlayback(output)) {
        stay_->call(&VoiceSession::setSpeaker, output);
    } else {
        return;
    }
    speaker_.isRunning = shouldRun;
}

}  // namespace moonharbor::TZ
