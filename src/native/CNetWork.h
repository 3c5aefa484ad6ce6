// The socket to the game server. Packets, and the loss of the connection as GC_DISCONNECT, reach the
// handler on a later frame and never inside a call to this class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Service.h"
#include "wire/Packet.h"

namespace moonharbor::transport {
class Connection;
}

namespace moonharbor::TZ {

class CNetWork : public Service<CNetWork> {
public:
    static constexpr int kServerClosed = 100;
    static constexpr int kFailed = 101;

    using Handler = std::function<void(const wire::Packet&)>;

    CNetWork();
    ~CNetWork();

    static CNetWork& getInst() { return getInstance(); }

    void registerScriptHandler(Handler handler);

    /// Replaces any open connection. Blocks for at most three seconds.
    bool connect(const std::string& host, int port);

    /// Reports nothing, and drops whatever has been received but not delivered yet.
    void disconnect();

    /// While false, nothing is sent or delivered.
    void setConnected(bool connected) { connected_ = connected; }

    void sendMsg(const wire::Packet& packet);

    /// Whether the last frame left packets for the next ones: the server has sent what is not handled yet.
    bool isBehind() const { return behind_; }

private:
    void poll();
    void deliver(const wire::Packet& packet) const;

    std::shared_ptr<transport::Connection> connection_;
    Handler handler_;
    bool connected_ = false;
    bool behind_ = false;
    std::uint64_t pollId_ = 0;
};

}  // namespace moonharbor::TZ
