/*
 * Plays the server's end of a connection without a thread: sockets are accepted and read when a
 * test looks at the inbox or the connection. poll() does this work and drain() moves whole packets
 * into the inbox. One client is current at a time, and a newer one takes its place.
 */
#include "support/net/ScriptedPeer.h"

#include <limits>
#include <stdexcept>

namespace moonharbor::test {

ScriptedPeer::ScriptedPeer() {
    listen();
}

void ScriptedPeer::refuse() {
    // Takes in clients that are already waiting, since they would be lost with the listener.
    poll();
    listener_.reset();
}

void ScriptedPeer::listen() {
    // Port 0 lets the system choose at first. The choice is kept, so listening again after
    // refuse() opens the same port and a client can come back to it.
    if (!listener_) port_ = listener_.emplace(kHost, port_).port();
}

void ScriptedPeer::send(const wire::Packet& packet) {
    client().send(packet);
}

void ScriptedPeer::sendBytes(std::string_view bytes) {
    client().socket().write(bytes);
}

void ScriptedPeer::flush() {
    if (client_) client_->socket().flush();
}

void ScriptedPeer::close() {
    poll();  // closing over unread bytes would be a reset
    client_.reset();
}

void ScriptedPeer::reset() {
    client().socket().reset();
    client_.reset();
}

bool ScriptedPeer::isConnected() {
    poll();
    return client_.has_value();
}

int ScriptedPeer::connections() {
    poll();
    return connections_;
}

void ScriptedPeer::poll() {
    // Reads the old connection out before a new one can replace it, or its last packets would be
    // lost.
    drain();
    while (auto socket = listener_ ? listener_->accept() : std::nullopt) {
        socket->setQueueLimit(std::numeric_limits<std::size_t>::max());
        client_.emplace(std::move(*socket));
        ++connections_;
        drain();
    }
}

void ScriptedPeer::drain() {
    if (!client_) return;
    while (auto packet = client_->receive())
        packets_.push_back(std::move(*packet));
    // Checked after reading, so packets sent just before the client hung up still reach the inbox.
    if (!client_->isOpen()) client_.reset();
}

transport::Connection& ScriptedPeer::client() {
    if (!isConnected()) throw std::logic_error("no client is connected to the scripted peer");
    return *client_;
}

}  // namespace moonharbor::test
