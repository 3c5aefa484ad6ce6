// What the game asks of a real-time voice engine: one room at a time, a microphone and a speaker.
#pragma once

#include <functional>
#include <string>
#include <variant>

namespace moonharbor::TZ {

enum class VoiceResult {
    Success = 0,
    NoVoiceOnPlatform = 1,
    InvalidArgument = 2,
    NotInitialised = 4105,
    WrongRoomState = 8193,  // joining while in a room, or using a device while not in one yet
    MicrophoneRefused = 8196,
};

/// How a join or a quit ended.
enum class VoiceOutcome { Success = 1, TimedOut = 2, Refused = 3 };

struct JoinRoomNotice {
    VoiceOutcome code;
    std::string roomName;
    int memberId = 0;
};

struct QuitRoomNotice {
    VoiceOutcome code;
    std::string roomName;
};

using VoiceNotice = std::variant<JoinRoomNotice, QuitRoomNotice>;

class VoiceEngine {
public:
    using Notify = std::function<void(const VoiceNotice&)>;

    virtual ~VoiceEngine() = default;

    virtual VoiceResult setAppInfo(const std::string& appId, const std::string& appKey,
                                   const std::string& openId) = 0;
    virtual VoiceResult init() = 0;

    /// `notify` is only ever called from inside poll().
    virtual VoiceResult setNotify(Notify notify) = 0;

    /// Mode 0, live conversation, is the only one.
    virtual VoiceResult setMode(int mode) = 0;

    /// These two return at once; how they ended is notified later.
    virtual VoiceResult joinTeamRoom(const std::string& roomName, int timeoutMs) = 0;
    virtual VoiceResult quitRoom(const std::string& roomName, int timeoutMs) = 0;

    virtual VoiceResult poll() = 0;
    /// Whether poll() may have anything to do now; the game may skip it while it has not.
    virtual bool hasPollWork() const = 0;

    /// Silences both devices until resume(), without forgetting which of them were open.
    virtual VoiceResult pause() = 0;
    virtual VoiceResult resume() = 0;

    virtual VoiceResult openMic() = 0;
    virtual VoiceResult closeMic() = 0;
    virtual VoiceResult openSpeaker() = 0;
    virtual VoiceResult closeSpeaker() = 0;
};

}  // namespace moonharbor::TZ
