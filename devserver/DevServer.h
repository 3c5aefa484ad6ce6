// Stands in for every service behind the client: the descriptor, error reports, sandbox payments, the
// game server and the voice relay. It has no thread and no clock of its own, so it runs as well inside a test
// as in main().
#pragma once

#include <memory>
#include <string>

#include "devserver/Options.h"

namespace moonharbor::devserver {

class Accounts;
class Room;

class DevServer {
public:
    /// Times are Unix seconds. Throws std::runtime_error when a port or the database cannot be opened.
    DevServer(const Options& options, double now);
    ~DevServer();

    int httpPort() const;
    int gamePort() const;

    /// Does everything that has arrived or is due, without blocking. `now` never goes back.
    void poll(double now);

    /// Readable when the voice relay has a datagram to forward, which should not wait for the next poll.
    int voiceDescriptor() const;

    Accounts& accounts();

    /// Null when the player is seated nowhere.
    const Room* roomOf(const std::string& player);

    /// Closes the player's connection, as a failing network would.
    void cutOff(const std::string& player);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace moonharbor::devserver
