// Logging in and staying logged in, and the naming of a new player. A refusal leaves the socket open,
// since a close makes the client log in again at once.
#pragma once

#include "devserver/services/Matchmaker.h"
#include "devserver/services/Wardrobe.h"
#include "modules/master/Protocol.h"

namespace moonharbor::devserver {

class Login {
public:
    /// Gives Unix time in seconds.
    using Clock = std::function<double()>;

    Login(Accounts& accounts, Sessions& sessions, Wardrobe& wardrobe, Matchmaker& matchmaker, Clock clock,
          std::uint64_t seed);

    void handle(Session& session, const wire::Packet& packet);

    void onCGHEARTBEAT(Session& session, const CGHEARTBEAT& beat) { session.send(GCHEARTBEAT{beat.reason}); }
    void onCGLoginAuth(Session& session, const CGLoginAuth& request);
    void onCGAskLogin(Session& session, const CGAskLogin& request);
    void onCGReLogin(Session& session, const CGReLogin& request);
    void onCGInitInfo(Session& session, const CGInitInfo& request);

private:
    /// What becomes of a connection on which the player is logged in already.
    enum class Rival { Kick, Close };

    std::optional<PlayerId> authenticate(Session& session, const CGAskLogin& request);
    void admit(Session& session, const PlayerId& player, Rival rival);
    void logOut(Session& session);
    int name(const PlayerId& player, const CGInitInfo& request);
    void sendInfo(const PlayerId& player);
    std::string proposeName();
    std::int64_t now() const { return static_cast<std::int64_t>(clock_()); }

    Accounts& accounts_;
    Sessions& sessions_;
    Wardrobe& wardrobe_;
    Matchmaker& matchmaker_;
    Clock clock_;
    Dice dice_;
};

}  // namespace moonharbor::devserver
