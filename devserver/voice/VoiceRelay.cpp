#include "devserver/voice/VoiceRelay.h"

#include <algorithm>

namespace moonharbor::devserver {
namespace {

constexpr int kMostDatagramsAStep = 1024;  // then the game gets its turn

/// A member's public number. It follows from the token so that it survives a restart of the relay, and is
/// too short to give the token away.
std::uint32_t memberNumber(std::uint64_t token) {
    return static_cast<std::uint32_t>(token >> 33);
}

}  // namespace

VoiceRelay::VoiceRelay(const std::string& address, int port, Credentials credentials)
    : socket_(transport::DatagramSocket::listen(address, port)), credentials_(std::move(credentials)) {}

void VoiceRelay::step(double delay) {
    now_ += delay;
    for (int count = 0; count < kMostDatagramsAStep; ++count) {
        const auto received = socket_.receive();
        if (!received) break;
        if (auto datagram = wire::decodeVoice(received->bytes))
            handle(received->sender, std::move(*datagram));
    }
    std::erase_if(members_, [this](auto& entry) { return now_ - entry.second.lastHeard > kSilenceSeconds; });
}

void VoiceRelay::handle(const Peer& sender, wire::VoiceDatagram datagram) {
    if (const auto* request = std::get_if<wire::VoiceJoin>(&datagram.body)) {
        join(sender, datagram.token, *request);
        return;
    }
    const auto member = members_.find(sender);
    if (member == members_.end() || member->second.token != datagram.token) return;
    if (auto* frame = std::get_if<wire::VoiceFrame>(&datagram.body)) {
        forward(member->second, std::move(*frame));
    } else if (std::holds_alternative<wire::VoiceLeave>(datagram.body)) {
        members_.erase(member);
    }
}

void VoiceRelay::join(const Peer& sender, std::uint64_t token, const wire::VoiceJoin& request) {
    const auto known = members_.find(sender);
    const bool isStaying =
        known != members_.end() && known->second.token == token && known->second.room == request.room;
    const bool isOurs = request.appId == credentials_.appId && request.appKey == credentials_.appKey;
    if (!isOurs || !(isStaying || hasSpaceIn(request.room))) {
        send(sender, {token, wire::VoiceRefusal{}});
        return;
    }
    Member& member = members_[sender];
    if (!isStaying) member = {.token = token, .room = request.room};
    member.lastHeard = now_;
    send(sender, {token, wire::VoiceWelcome{memberNumber(token)}});
}

bool VoiceRelay::hasSpaceIn(const std::string& room) const {
    const std::size_t inRoom =
        std::ranges::count_if(members_, [&](auto& entry) { return entry.second.room == room; });
    return members_.size() < kMostMembers && inRoom < kMostInARoom;
}

void VoiceRelay::forward(Member& talker, wire::VoiceFrame frame) {
    if (frame.sequence <= talker.lastSequence) return;
    talker.lastSequence = frame.sequence;
    talker.lastHeard = now_;
    frame.member = memberNumber(talker.token);
    wire::VoiceDatagram datagram{.body = std::move(frame)};
    // Not a structured binding: clang-tidy 16's optional check crashes on one in a function that reads an
    // optional.
    for (const auto& entry : members_) {
        const Member& listener = entry.second;
        // By token, so that a talker whose address has just changed does not hear an echo.
        if (listener.room != talker.room || listener.token == talker.token) continue;
        datagram.token = listener.token;
        send(entry.first, datagram);
    }
}

void VoiceRelay::send(const Peer& receiver, const wire::VoiceDatagram& datagram) {
    socket_.sendTo(receiver, wire::encodeVoice(datagram));
}

}  // namespace moonharbor::devserver
