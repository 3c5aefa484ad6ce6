/*
 * Polls the game's connections: it accepts new ones, hands their packets to `onPacket` and reports
 * a lost player to `onDrop`. Sessions are only marked as closing during the loop and removed after
 * it, so pointers from `find` hold while handlers run.
 */
#include "devserver/net/Sessions.h"

#include <algorithm>

namespace moonharbor::devserver {
namespace {

constexpr std::size_t kMostSessions = 256;

/// One flooding client cannot starve the others.
constexpr int kMostPacketsPerPoll = 64;

}  // namespace

void Sessions::poll(const Handlers& handlers) {
    while (sessions_.size() < kMostSessions) {
        std::optional<transport::Socket> socket = listener_.accept();
        if (!socket) break;
        sessions_.push_back({transport::Connection(std::move(*socket))});
    }

    for (Session& session : sessions_) {
        for (int count = 0; count < kMostPacketsPerPoll && !session.closing; ++count) {
            const std::optional<wire::Packet> packet = session.connection.receive();
            if (!packet) break;
            handlers.onPacket(session, *packet);
        }
        session.closing |= !session.connection.isOpen();
        // The player is cleared before the handler runs, so `find` no longer returns this session
        // and the drop is reported once.
        if (session.closing && !session.player.empty()) handlers.onDrop(std::exchange(session.player, {}));
    }
    sessions_.remove_if([](const Session& session) { return session.closing; });
}

Session* Sessions::find(const PlayerId& player) {
    const auto found = std::ranges::find(sessions_, player, &Session::player);
    // An empty id would match the first session on which nobody is logged in.
    return player.empty() || found == sessions_.end() ? nullptr : &*found;
}

void Sessions::deliver(const PlayerId& player, const wire::Packet& packet) {
    if (Session* session = find(player)) session->connection.send(packet);
}

}  // namespace moonharbor::devserver
