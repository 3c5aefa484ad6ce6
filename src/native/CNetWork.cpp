#include "native/CNetWork.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Scheduler.h"
#include "transport/Connection.h"
#include "wire/PacketID.h"

namespace moonharbor::TZ {
namespace {

constexpr std::chrono::seconds kConnectTimeout{3};

/// A flooding server cannot hold a frame up: what a frame leaves waits, in order, for the next ones. Either
/// bound is far above what a game asks of a frame (a handful of packets, a dozen milliseconds at most).
constexpr int kMaxPacketsPerFrame = 256;
constexpr double kMaxSecondsPerFrame = 0.025;

/// What the system may hold for us unread: a server that sends faster than we handle then has to wait, and
/// no more than seconds of work piles up on our side.
constexpr std::size_t kReceiveBuffer = std::size_t{256} * 1024;

}  // namespace

CNetWork::CNetWork()
    : pollId_(engine::Scheduler::getInstance().schedulePoll(
          [this](double) { poll(); },
          // A pass ends once the socket has nothing more to read, so only a cut-short one leaves work.
          [this] {
              return connected_ && connection_ && (behind_ || !connection_->socket().isIdle())
                         ? 0
                         : engine::Scheduler::kNever;
          },
          [this] { return connected_ && connection_ ? connection_->socket().descriptor() : -1; })) {}

CNetWork::~CNetWork() {
    if (auto* scheduler = engine::Scheduler::findInstance()) scheduler->unschedule(pollId_);
}

void CNetWork::registerScriptHandler(Handler handler) {
    handler_ = std::move(handler);
}

bool CNetWork::connect(const std::string& host, int port) {
    disconnect();
    if (auto socket = transport::Socket::connect(host, port, kConnectTimeout)) {
        socket->limitReceiving(kReceiveBuffer);
        connection_ = std::make_shared<transport::Connection>(std::move(*socket));
        connected_ = true;
    }
    return connected_;
}

void CNetWork::disconnect() {
    connection_.reset();
    connected_ = false;
    behind_ = false;
}

void CNetWork::sendMsg(const wire::Packet& packet) {
    if (connected_ && connection_) connection_->send(packet);
}

void CNetWork::poll() {
    // A handler may close or replace the connection, or end the whole run; any of these ends the pass.
    const std::weak_ptr polled = connection_;
    // On the handed-in clock, which stands still through a test's frame, so that tests meet only the count.
    const WallClock& clock = WallClock::getInstance();
    const double start = clock.seconds();
    behind_ = false;
    for (int count = 0; !polled.expired() && connected_; ++count) {
        if (count == kMaxPacketsPerFrame || (count > 0 && clock.seconds() - start >= kMaxSecondsPerFrame)) {
            behind_ = true;
            return;
        }
        if (const std::optional<wire::Packet> packet = connection_->receive()) {
            deliver(*packet);
        } else if (connection_->isOpen()) {
            return;
        } else {
            const bool closed = connection_->state() == transport::Socket::State::ClosedByPeer;
            disconnect();
            deliver({PacketID::GC_DISCONNECT, {std::int64_t{closed ? kServerClosed : kFailed}}});
        }
    }
}

void CNetWork::deliver(const wire::Packet& packet) const {
    // Called through a copy, since it may register another handler.
    if (const Handler handler = handler_) handler(packet);
}

}  // namespace moonharbor::TZ
