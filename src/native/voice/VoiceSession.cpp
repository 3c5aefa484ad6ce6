/*
 * Runs one member's stay in a voice room over a datagram socket, driven by repeated calls of
 * `pump`. A pump first takes in what has arrived, then gives up on a join that ran out of time,
 * and only then announces, sends full microphone frames and refills the speaker. The join outcome
 * steers this: it is settled once, and with any outcome but success the pump stops before
 * announcing. The token made at construction marks what is sent and filters what is received.
 */
#include "native/voice/VoiceSession.h"

#include <algorithm>
#include <random>
#include <utility>

namespace moonharbor::TZ {
namespace {

using namespace std::chrono_literals;

constexpr auto kJoinInterval = 200ms;
constexpr auto kKeepAliveInterval = 1000ms;
constexpr int kMostDatagramsAPump = 256;  // a flood must not hold up the sound

/// Not from the run's seeded source: two clients started with one seed must still differ.
std::uint64_t makeToken() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

VoiceSession::VoiceSession(const RelayAddress& relay, wire::VoiceJoin request, Time timeout)
    : socket_(transport::DatagramSocket::connect(relay.host, relay.port)),
      request_(std::move(request)),
      timeout_(timeout),
      token_(makeToken()) {}

VoiceSession::~VoiceSession() {
    send(wire::VoiceLeave{});
}

void VoiceSession::setMicrophone(std::shared_ptr<SampleQueue> captured) {
    microphone_.reset();
    if (captured) microphone_ = Microphone{std::move(captured)};
}

void VoiceSession::setSpeaker(std::shared_ptr<SampleQueue> output) {
    playback_.reset();
    if (output) playback_.emplace(std::move(output));
}

void VoiceSession::pump(Time now) {
    receive();
    // Arrivals are handled first, so a welcome already waiting when the time runs out still wins.
    if (now >= timeout_) settleJoin(VoiceOutcome::TimedOut);
    if (joinOutcome_ && joinOutcome_->code != VoiceOutcome::Success) return;
    announce(now);
    if (microphone_) transmit(now);
    if (playback_) playback_->refill(now);
}

bool VoiceSession::isBusy() const {
    return !joinOutcome_ || microphone_ || (playback_ && playback_->talking() > 0);
}

void VoiceSession::send(wire::VoiceDatagram::Body body) {
    socket_.send(wire::encodeVoice({token_, std::move(body)}));
}

void VoiceSession::receive() {
    for (int count = 0; count < kMostDatagramsAPump; ++count) {
        const auto received = socket_.receive();
        if (!received) return;
        const auto datagram = wire::decodeVoice(received->bytes);
        if (!datagram || datagram->token != token_) continue;
        if (const auto* frame = std::get_if<wire::VoiceFrame>(&datagram->body)) {
            if (playback_) playback_->receive(*frame);
        } else if (const auto* welcome = std::get_if<wire::VoiceWelcome>(&datagram->body)) {
            settleJoin(VoiceOutcome::Success, welcome->member);
        } else if (std::holds_alternative<wire::VoiceRefusal>(datagram->body)) {
            settleJoin(VoiceOutcome::Refused);
        }
    }
}

void VoiceSession::settleJoin(VoiceOutcome outcome, std::uint32_t member) {
    if (!joinOutcome_) joinOutcome_ = JoinRoomNotice{outcome, request_.room, static_cast<int>(member)};
}

void VoiceSession::announce(Time now) {
    if (now < nextAnnouncement_) return;
    send(request_);
    // The same request serves as join attempt and as keep-alive. With sends at 0, 200 and 400 ms
    // and a welcome at 450, the next goes out at 600 and the one after at 1600.
    nextAnnouncement_ = now + (joinOutcome_ ? kKeepAliveInterval : kJoinInterval);
}

void VoiceSession::transmit(Time now) {
    // Less than a full frame stays queued until a later pump finds the rest.
    while (microphone_->captured->size() >= kFrameSamples) {
        // The numbers skip the pause since the last sentence, or its listeners would take this one for late.
        if (!std::exchange(microphone_->isSending, true)) {
            // A newly set microphone has `isSending` false, so this runs once for each. If 40
            // frames were sent and `now` falls in frame 500, numbering goes on at 500; `max` keeps
            // it from going back.
            nextSequence_ = std::max(nextSequence_, static_cast<std::uint32_t>(now / kFrameTime));
        }
        SoundFrame sound;
        microphone_->captured->read(sound);
        send(wire::VoiceFrame{.sequence = nextSequence_++, .opus = microphone_->encoder.encode(sound)});
    }
}

}  // namespace moonharbor::TZ
