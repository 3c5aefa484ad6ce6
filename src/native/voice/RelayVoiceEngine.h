// The voice engine over a UDP relay. Every operation belongs to the game thread. While it is in a room, a
// thread of its own moves the sound, so a slow frame is not heard; with devices that do not run in real
// time there is no such thread and poll() does the work.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/voice/RelayAddress.h"
#include "native/voice/VoiceEngine.h"
#include "wire/VoiceDatagram.h"

namespace moonharbor::TZ {

class VoiceDevices;

class RelayVoiceEngine : public VoiceEngine {
public:
    /// `findRelay` is asked at every join.
    RelayVoiceEngine(std::unique_ptr<VoiceDevices> devices, std::function<RelayAddress()> findRelay);
    ~RelayVoiceEngine() override;

    VoiceResult setAppInfo(const std::string& appId, const std::string& appKey,
                           const std::string& openId) override;
    VoiceResult init() override;
    VoiceResult setNotify(Notify notify) override;
    VoiceResult setMode(int mode) override;
    VoiceResult joinTeamRoom(const std::string& roomName, int timeoutMs) override;
    VoiceResult quitRoom(const std::string& roomName, int timeoutMs) override;
    VoiceResult poll() override;
    bool hasPollWork() const override;
    VoiceResult pause() override { return setPaused(true); }
    VoiceResult resume() override { return setPaused(false); }
    VoiceResult openMic() override;
    VoiceResult closeMic() override { return setOpen(mic_, false); }
    VoiceResult openSpeaker() override { return setOpen(speaker_, true); }
    VoiceResult closeSpeaker() override { return setOpen(speaker_, false); }

    bool isInRoom() const { return isInRoom_; }
    bool isMicOpen() const { return mic_.isOpen; }
    bool isSpeakerOpen() const { return speaker_.isOpen; }

private:
    class Stay;

    struct Device {
        bool isOpen = false;     // as the game asked
        bool isRunning = false;  // open and not paused, so asked of the devices; a speaker once there
    };

    /// Takes over the outcome of a join that has ended since the last look.
    void followJoin();
    void leave();
    VoiceResult setOpen(Device& device, bool open);
    VoiceResult setPaused(bool paused);
    void updateMic();
    void updateSpeaker();

    std::unique_ptr<VoiceDevices> devices_;
    std::function<RelayAddress()> findRelay_;
    std::optional<wire::VoiceJoin> identity_;  // all of a request but its room
    std::string roomName_;
    Notify notify_;
    std::vector<VoiceNotice> notices_;
    bool isInitialised_ = false;
    bool isInRoom_ = false;
    bool isPaused_ = false;
    bool hasReportedNoMic_ = false;
    bool isMicHeard_ = false;  // whether a microphone opened when the press began
    Device mic_;
    Device speaker_;
    std::unique_ptr<Stay> stay_;  // from asking to join until leaving
};

}  // namespace moonharbor::TZ
