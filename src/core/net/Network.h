// The client's only way to the game server: sends typed messages, and hands each received one to the
// handler of the module that declares it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "native/CNetWork.h"
#include "wire/Message.h"

namespace moonharbor {

class Network : public Service<Network> {
public:
    static constexpr int DISCONNECT_REASON_SERVER_CLOSE = TZ::CNetWork::kServerClosed;
    static constexpr int DISCONNECT_REASON_ERROR = TZ::CNetWork::kFailed;

    /// What the network asks of the session, which owns the connection state.
    struct Session {
        std::function<bool()> isConnected;
        std::function<void(const wire::Packet& dropped)> tryReLogin;
    };

    using MsgFunction = void (*)(void* listener, const wire::Packet&);

    Network() = default;
    ~Network();

    /// Starts receiving from the native socket client.
    void init(Session session);

    /// Routes every "GC" message of the module to the `on` + template name member of `handler`, which must
    /// live as long as packets are received. A missing member does not compile. The first registration of
    /// a number wins.
    template <class... Messages, class EventHandler>
    void RegisterOneModuleProtos(wire::Module<Messages...>, EventHandler& handler) {
        (registerProto(wire::kNumberOf<Messages>, receiverOf<Messages>(handler)), ...);
    }

    /// While the session is not connected the message is lost, and a reconnect starts.
    template <wire::ClientMessage M>
    static void sendMsg(const M& message) {
        log("send:", message);
        getInstance().send(wire::toPacket(message));
    }

    /// Blocks until the socket is open or has failed, for a few seconds at most.
    static bool connect(const std::string& host, int port);
    static void disconnect();

    /// While true, what the server has sent is still being worked through, a share each frame.
    static bool isBehind() { return TZ::CNetWork::getInst().isBehind(); }

    /// A registry only: received packets go to their module's handler and not to these listeners.
    void addMsgListener(int packetId, MsgFunction function, void* listener = nullptr);
    void removeMsgListenr(int packetId, MsgFunction function);

    /// The receive callback.
    void networkHandler(const wire::Packet& packet);

private:
    /// Answers false when the packet does not fit its template.
    using Receiver = std::function<bool(const wire::Packet&)>;

    template <class M, class EventHandler>
    static Receiver receiverOf(EventHandler& handler) {
        if constexpr (wire::ServerMessage<M>) {
            return [&handler](const wire::Packet& packet) {
                const std::optional<M> message = wire::fromPacket<M>(packet);
                if (!message) return false;
                log("recv:", *message);
                message->deliverTo(handler);
                return true;
            };
        } else {
            return nullptr;
        }
    }

    /// `direction` is a literal: with the packet number it names the kind of line for the log's rate, which
    /// is asked before the line is made.
    template <class M>
    static void log(std::string_view direction, const M& message) {
        constexpr int number = wire::kNumberOf<M>;
        if constexpr (number != PacketID::CG_HEARTBEAT && number != PacketID::GC_HEARTBEAT) {
            if (logAdmits({direction, number})) logTraffic(direction, wire::describe(message));
        }
    }

    static void logTraffic(std::string_view direction, std::string_view description);
    void registerProto(int packetId, Receiver receiver);
    void send(const wire::Packet& packet);

    Session session_;
    std::map<int, Receiver> protoHandlers_;  // empty for a "CG" packet
    std::map<std::pair<int, MsgFunction>, void*> msgHandlers_;
};

}  // namespace moonharbor
