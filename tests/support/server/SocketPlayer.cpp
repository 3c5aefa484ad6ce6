/*
 * Speaks the game's protocol to a TestServer over one plain socket. Sending writes the bytes and
 * then steps the server once, so it has had its turn when the call returns; replies reach the
 * inbox when poll() drains the connection.
 */
#include "support/server/SocketPlayer.h"

#include "wire/Frame.h"

namespace moonharbor::test {

SocketPlayer::SocketPlayer(TestServer& server) : server_(server) {
    reconnect();
}

void SocketPlayer::send(const wire::Packet& packet) {
    sendBytes(wire::encodeFrame(packet));
}

void SocketPlayer::sendBytes(std::string_view bytes) {
    connection_->socket().write(bytes);
    server_.step();
}

GCAskLogin SocketPlayer::logIn(const std::string& account, const std::string& deviceId) {
    // The key from this answer goes into the second request, so the order is fixed.
    const std::string authKey = ask<GCLoginAuth>(CGLoginAuth{.platform = "android", .loginType = 1}).authKey;
    return login_ =
               ask<GCAskLogin>(CGAskLogin{.pAccount = account, .authKey = authKey, .deviceId = deviceId});
}

void SocketPlayer::enterLobby(const std::string& account) {
    logIn(account);
    send(CGInitInfo{.name = account, .sex = 1});
    clear();
}

void SocketPlayer::reconnect() {
    // A packet left from the old socket could otherwise pass for an answer on the new one.
    packets_.clear();
    connection_.emplace(
        transport::Socket::connect(TestServer::kHost, server_.gamePort(), std::chrono::seconds(30)).value());
}

bool SocketPlayer::isConnected() {
    poll();
    return connection_->isOpen();
}

void SocketPlayer::poll() {
    while (auto packet = connection_->receive())
        packets_.push_back(std::move(*packet));
}

}  // namespace moonharbor::test
