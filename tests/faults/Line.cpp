/*
 * Stands between a client and the dev server with one socket pair, made in accept() as soon as a
 * client connects. carry() drives it and copies each packet it passes into the inbox.
 */
#include "faults/Line.h"

#include "support/server/TestServer.h"

namespace moonharbor::test {

using transport::Connection;
using transport::Socket;

Line::Line(int serverPort) : serverPort_(serverPort) {
    listen();
}

void Line::listen() {
    // The first call asks for port 0 and keeps the port it got, so a listen() after refuse()
    // returns to the same one.
    port_ = listener_.emplace(TestServer::kHost, port_).port();
}

void Line::accept() {
    while (auto client = listener_ ? listener_->accept() : std::nullopt) {
        auto server = Socket::connect(TestServer::kHost, serverPort_, std::chrono::seconds(30));
        ends_.emplace(Ends{Connection(std::move(*client)), Connection(std::move(server.value()))});
    }
}

void Line::carry() {
    accept();
    if (stalled || !ends_) return;
    pass(ends_->client, ends_->server);
    pass(ends_->server, ends_->client);
    // Checked after both passes, so that packets which arrived before one end closed are still
    // handed on.
    if (!ends_->client.isOpen() || !ends_->server.isOpen()) close();
}

void Line::pass(Connection& from, Connection& to) {
    while (auto packet = from.receive()) {
        to.send(*packet);
        packets_.push_back(std::move(*packet));
    }
}

void Line::reset() {
    if (!ends_) return;
    ends_->client.socket().reset();
    ends_->server.socket().reset();
    close();
}

bool Line::inject(const wire::Packet& packet) {
    accept();
    if (ends_) ends_->client.send(packet);
    return ends_.has_value();
}

}  // namespace moonharbor::test
