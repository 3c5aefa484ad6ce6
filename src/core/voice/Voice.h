// The thin wrapper of the voice engine that VoiceManager drives: it names rooms, hands over the build's
// credentials, and logs every call and notification.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "native/voice/VoiceEngine.h"

namespace moonharbor {

struct VoiceSettings {
    bool isPhone = false;
    std::string appId;
    std::string appKey;
    std::string openIdPrefix;  // of the open id used when none is given
};

class Voice {
public:
    using Result = TZ::VoiceResult;
    using RoomId = std::int64_t;

    /// `engine` outlives the wrapper.
    Voice(TZ::VoiceEngine& engine, VoiceSettings settings);

    bool isPhone() const { return settings_.isPhone; }

    void init(const std::optional<std::string>& openId = {});
    void setAppInfo(const std::string& appId, const std::string& appKey, const std::string& openId);
    Result setMode(int mode);

    Result joinTeamRoom(std::optional<RoomId> roomId);
    Result quitRoom(std::optional<RoomId> roomId);

    Result poll();
    bool hasPollWork() const { return engine_.hasPollWork(); }
    Result pause();
    Result resume();
    Result openMic();
    Result closeMic();
    Result openSpeaker();
    Result closeSpeaker();

    static void onJoinRoom(const TZ::JoinRoomNotice& notice);
    static void onQuitRoom(const TZ::QuitRoomNotice& notice);

private:
    /// The engine, after writing the name of the call to the log.
    TZ::VoiceEngine& logged(const char* call);

    TZ::VoiceEngine& engine_;
    VoiceSettings settings_;
};

}  // namespace moonharbor
