/*
 * Forwards each call to the voice engine and hands its result back unchanged, with no retry or
 * judgement here. Nearly all calls go through `logged`, which writes the call's name before the
 * engine is entered. Rooms are named in one function, so that joining and quitting agree on the
 * name, and the engine's notices end in the log.
 */
#include "core/voice/Voice.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace moonharbor {
namespace {

constexpr int kTimeoutMs = 5000;
constexpr int kLiveMode = 0;

// Room 7 becomes "room7"; without an id the name is plain "room".
std::string roomName(std::optional<Voice::RoomId> roomId) {
    return roomId ? fmt::format("room{}", *roomId) : "room";
}

// The notice is a variant, so at most one of the two tests matches; other kinds are dropped. The
// handlers are static, so no Voice object has to be reached from here.
void onNotify(const TZ::VoiceNotice& notice) {
    if (const auto* joined = std::get_if<TZ::JoinRoomNotice>(&notice)) Voice::onJoinRoom(*joined);
    if (const auto* quit = std::get_if<TZ::QuitRoomNotice>(&notice)) Voice::onQuitRoom(*quit);
}

}  // namespace

Voice::Voice(TZ::VoiceEngine& engine, VoiceSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

TZ::VoiceEngine& Voice::logged(const char* call) {
    trace("Voice::{}", call);
    return engine_;
}

void Voice::init(const std::optional<std::string>& openId) {
    // The credentials go in before the engine's own init, and the notice handler and mode after
    // it. Without an open id the prefix and the clock make one: "guest" at 1700000000 gives
    // "guest1700000000".
    setAppInfo(
        settings_.appId, settings_.appKey,
        openId ? *openId : fmt::format("{}{}", settings_.openIdPrefix, WallClock::getInstance().now()));
    logged("init").init();
    engine_.setNotify(onNotify);
    setMode(kLiveMode);
}

void Voice::setAppInfo(const std::string& appId, const std::string& appKey, const std::string& openId) {
    // Off phones the credentials are not handed over, though the other calls in `init` still reach
    // the engine; VoiceManager checks for a phone before it calls `init`.
    if (isPhone()) logged("setAppInfo").setAppInfo(appId, appKey, openId);
}

Voice::Result Voice::setMode(int mode) {
    return logged("setMode").setMode(mode);
}

Voice::Result Voice::joinTeamRoom(std::optional<RoomId> roomId) {
    return logged("joinTeamRoom").joinTeamRoom(roomName(roomId), kTimeoutMs);
}

Voice::Result Voice::quitRoom(std::optional<RoomId> roomId) {
    return logged("quitRoom").quitRoom(roomName(roomId), kTimeoutMs);
}

Voice::Result Voice::poll() {
    return engine_.poll();  // every frame, so not logged
}

Voice::Result Voice::pause() {
    return logged("pause").pause();
}

Voice::Result Voice::resume() {
    return logged("resume").resume();
}

Voice::Result Voice::openMic() {
    return logged("openMic").openMic();
}

Voice::Result Voice::closeMic() {
    return logged("closeMic").closeMic();
}

Voice::Result Voice::openSpeaker() {
    return logged("openSpeaker").openSpeaker();
}

Voice::Result Voice::closeSpeaker() {
    return logged("closeSpeaker").closeSpeaker();
}

void Voice::onJoinRoom(const TZ::JoinRoomNotice& notice) {
    trace("Voice::onJoinRoom {} {} {}", static_cast<int>(notice.code), notice.roomName, notice.memberId);
}

void Voice::onQuitRoom(const TZ::QuitRoomNotice& notice) {
    trace("Voice::onQuitRoom {} {}", static_cast<int>(notice.code), notice.roomName);
}

}  // namespace moonharbor
