/*
 * Joins the native socket client to the typed message handlers. init() stores the session's
 * callbacks and registers the receive callback, so it has to run before anything is sent or
 * received. An arriving packet goes to networkHandler(), which finds the receiver for its number
 * in protoHandlers_; an outgoing one goes through send(), which uses the socket or asks the
 * session to log in again.
 */
#include "core/net/Network.h"

#include "engine/base/Log.h"

namespace moonharbor {

Network::~Network() {
    // The registered callback captures `this`, so it must not outlive the object.
    if (auto* socket = TZ::CNetWork::findInstance()) socket->registerScriptHandler(nullptr);
}

void Network::init(Session session) {
    session_ = std::move(session);
    TZ::CNetWork::getInst().registerScriptHandler(
        [this](const wire::Packet& packet) { networkHandler(packet); });
}

bool Network::connect(const std::string& host, int port) {
    return TZ::CNetWork::getInst().connect(host, port);
}

void Network::disconnect() {
    TZ::CNetWork& socket = TZ::CNetWork::getInst();
    socket.setConnected(false);
    socket.disconnect();
}

void Network::addMsgListener(int packetId, MsgFunction function, void* listener) {
    trace("addMsgListener: {}", packetId);
    // The key is the number together with the function: one function may be added for several
    // numbers, but the same pair twice fails, even with another listener.
    require(msgHandlers_.try_emplace({packetId, function}, listener ? listener : this).second,
            "func had exist");
}

void Network::removeMsgListenr(int packetId, MsgFunction function) {
    require(msgHandlers_.erase({packetId, function}) == 1, "func not exist");
}

void Network::networkHandler(const wire::Packet& packet) {
    // Only a template knows which values are secret, so a packet without one is logged without its values.
    const auto found = protoHandlers_.find(packet.number);
    // A registered number can still have an empty receiver, which receiverOf() gives for a message
    // the server does not send. Calling it would throw.
    if (found == protoHandlers_.end() || !found->second) {
        if (logAdmits({"recv:", packet.number}))
            logTraffic("recv:", wire::describe(wire::Packet{packet.number}));
        trace("packet {}) has no handler!!", packet.number);
    } else if (!found->second(packet)) {
        trace("packet {} does not fit its template and is dropped", packet.number);
    }
}

void Network::logTraffic(std::string_view direction, std::string_view description) {
    writeLogLine(fmt::format("{}\t{}", direction, description));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): try_emplace moves it in when the number is new
void Network::registerProto(int packetId, Receiver receiver) {
    if (protoHandlers_.try_emplace(packetId, std::move(receiver)).second) {
        trace("Register packetId:\t{}\t{}", packetId, PacketID::nameOf(packetId));
    }
}

void Network::send(const wire::Packet& packet) {
    require(session_.isConnected && session_.tryReLogin, "Network::init has not run");
    if (session_.isConnected()) {
        TZ::CNetWork::getInst().sendMsg(packet);
    } else {
        session_.tryReLogin(packet);
    }
}

}  // namespace moonharbor
