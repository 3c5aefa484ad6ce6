// Room voice as the screens see it. It acts on phones only, remembers at most one room, and retries or gives
// up each engine call by its result, and hands the screens its last answer: the room tells the player when
// no microphone opens, and no other failure reaches the player.
// `voicePause` and `voiceResume` are for the host's background and foreground hooks, which pause and resume
// only the music today; nothing calls them. `voicePause` does nothing, so a conversation goes on while the
// game is in the background, and `voiceResume` wakes the engine again should the phone have stopped it there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/voice/Voice.h"
#include "engine/base/Service.h"

namespace moonharbor {

class VoiceManager : public Service<VoiceManager> {
public:
    using RoomId = Voice::RoomId;

    /// `engine` outlives the manager. `account` gives the player's account at the time of asking.
    VoiceManager(TZ::VoiceEngine& engine, VoiceSettings settings, std::function<std::string()> account);

    void voiceInit(bool force = false);

    /// Absent without a room id, and for a switch of rooms, which joins half a second later.
    std::optional<Voice::Result> voiceJoin(std::optional<RoomId> roomId);

    /// Without an id, quits the remembered room.
    void voiceQuit(std::optional<RoomId> roomId = {});

    /// Each gives the engine's last answer; absent when there was no room to ask in, or the call is retried
    /// later.
    std::optional<Voice::Result> voiceOpenMic() { return operate(micRetry_, &Voice::openMic); }
    std::optional<Voice::Result> voiceCloseMic() { return operate(micRetry_, &Voice::closeMic); }
    std::optional<Voice::Result> voiceOpenSpeaker() { return operate(speakerRetry_, &Voice::openSpeaker); }
    std::optional<Voice::Result> voiceCloseSpeaker() { return operate(speakerRetry_, &Voice::closeSpeaker); }

    void voicePoll();
    bool hasVoicePollWork() const { return voice_.isPhone() && voice_.hasPollWork(); }

    /// Does nothing: a conversation carries on while the game is in the background.
    void voicePause() {}
    void voiceResume();

    /// The room last joined or asked for; 0 when there is none.
    RoomId lastRoomId() const { return lastRoomId_; }

private:
    using Operation = Voice::Result (Voice::*)();

    /// At most one call waiting on the scheduler; a new one replaces it, and it ends with its owner.
    class DelayedCall {
    public:
        DelayedCall() = default;
        DelayedCall(const DelayedCall&) = delete;
        DelayedCall& operator=(const DelayedCall&) = delete;
        ~DelayedCall() { cancel(); }

        void start(double seconds, std::function<void()> call);
        void cancel();

    private:
        std::optional<std::uint64_t> id_;
    };

    Voice::Result joinFirstRoom(RoomId roomId);
    std::optional<Voice::Result> operate(DelayedCall& retry, Operation operation);

    Voice voice_;
    std::function<std::string()> account_;
    bool initFlag_ = false;
    RoomId lastRoomId_ = 0;
    DelayedCall delayedJoin_;
    DelayedCall micRetry_;
    DelayedCall speakerRetry_;
};

}  // namespace moonharbor
