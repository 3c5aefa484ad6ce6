// One stay in one voice room: joins, stays known to the relay, sends what the microphone queued and queues
// what the others say. It has no thread and no clock; its owner pumps it and serialises every call.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "native/voice/RelayAddress.h"
#include "native/voice/VoiceEngine.h"
#include "native/voice/VoicePlayback.h"
#include "transport/DatagramSocket.h"

namespace moonharbor::TZ {

class VoiceSession {
public:
    using Time = std::chrono::milliseconds;

    VoiceSession(const RelayAddress& relay, wire::VoiceJoin request, Time timeout);

    /// Tells the relay that the member has left.
    ~VoiceSession();

    /// `now` counts from the start of the session.
    void pump(Time now);

    /// Whether the pump has something to serve promptly: a join under way, the microphone, or another
    /// member talking. Otherwise it only waits for datagrams and keeps the session known.
    bool isBusy() const;

    /// Readable while a datagram waits for the pump; negative while the relay's name is looked up.
    int descriptor() const { return socket_.descriptor(); }

    /// Absent while the join is still under way.
    const std::optional<JoinRoomNotice>& getJoinOutcome() const { return joinOutcome_; }

    /// Null closes the device, and forgets the sound that was on its way through.
    void setMicrophone(std::shared_ptr<SampleQueue> captured);
    void setSpeaker(std::shared_ptr<SampleQueue> output);

private:
    struct Microphone {
        std::shared_ptr<SampleQueue> captured;
        VoiceEncoder encoder;
        bool isSending = false;
    };

    void send(wire::VoiceDatagram::Body body);
    void receive();
    void announce(Time now);
    void transmit(Time now);
    void settleJoin(VoiceOutcome outcome, std::uint32_t member = 0);

    transport::DatagramSocket socket_;
    wire::VoiceJoin request_;
    Time timeout_;
    std::uint64_t token_;
    std::optional<JoinRoomNotice> joinOutcome_;
    Time nextAnnouncement_{};
    std::uint32_t nextSequence_ = 0;
    std::optional<Microphone> microphone_;
    std::optional<VoicePlayback> playback_;
};

}  // namespace moonharbor::TZ
