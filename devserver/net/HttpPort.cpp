/*
 * Answers HTTP requests on polled connections, leaving parsing and routing to httplib but doing
 * the socket work itself. `poll` accepts new calls and gives each one a turn in `serve`, which
 * gathers the request, has the router answer it and flushes the result. A call that is not
 * finished stays in the list for the next poll, until its deadline passes.
 */
#include "devserver/net/HttpPort.h"

#include <httplib.h>

namespace moonharbor::devserver {
namespace {

constexpr std::size_t kMostCalls = 64;
constexpr std::size_t kLongestRequest = std::size_t{64} * 1024;
constexpr double kCallSeconds = 30;

/// Paths are matched by regular expressions, which recurse once for each character.
constexpr std::size_t kLongestPath = 256;

/// Reads a request that has arrived whole, and collects the answer.
class Exchange : public httplib::detail::BufferStream {
public:
    // Fills the buffer that the parser will read. It names the base's `write`, because the
    // override below collects the answer instead.
    explicit Exchange(const std::string& request) { BufferStream::write(request.data(), request.size()); }

    ssize_t write(const char* bytes, std::size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    std::string answer;
};

}  // namespace

/// httplib's parsing and routing, without its threads and sockets.
class HttpPort::Router : public httplib::Server {
public:
    Router() {
        // Runs before routing, so a path that is too long never reaches the regular expressions.
        // HEAD is refused as well, which httplib would otherwise send to the GET routes.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "GET" && request.path.size() <= kLongestPath)
                return HandlerResponse::Unhandled;
            response.status = 400;
            return HandlerResponse::Handled;
        });
    }

    std::string answer(const std::string& request, const std::string& serverAddress) {
        Exchange exchange(request);
        bool closed = false;
        // `true` makes httplib treat this as the connection's last request. The local address is
        // filled in by hand, since this stream has no socket to ask.
        process_request(exchange, true, closed,
                        [&](httplib::Request& parsed) { parsed.local_addr = serverAddress; });
        return exchange.answer;
    }
};

std::string HttpRequest::value(const std::string& key) const {
    // When a key is repeated, `find` may return any of its values, so a handler that cares must
    // read `query` itself.
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
}

HttpPort::HttpPort(const std::string& address, int port)
    : listener_(address, port), router_(std::make_unique<Router>()) {}

// Defined here because `unique_ptr` needs the complete `Router` to delete it.
HttpPort::~HttpPort() = default;

void HttpPort::route(const std::string& pattern, std::function<HttpAnswer(const HttpRequest&)> handler) {
    router_->Get(pattern, [handler = std::move(handler)](const httplib::Request& request,
                                                         httplib::Response& response) {
        const HttpAnswer answer = handler({request.params, request.local_addr});
        response.status = answer.status;
        response.set_content(answer.json, "application/json");
    });
}

void HttpPort::poll(double now) {
    while (calls_.size() < kMostCalls) {
        std::optional<transport::Socket> socket = listener_.accept();
        if (!socket) break;
        calls_.push_back({std::move(*socket), now + kCallSeconds});
    }
    for (auto call = calls_.begin(); call != calls_.end();) {
        // The deadline covers the whole call: one accepted at 100 is dropped from 130 on, however
        // far it has got.
        call = serve(*call) && now < call->deadline ? std::next(call) : calls_.erase(call);
    }
}

bool HttpPort::serve(Call& call) {
    if (!call.answered) {
        call.request += call.socket.read();
        if (call.request.find("\r\n\r\n") == std::string::npos) {
            // A caller who closes, or who sends 65,536 bytes without the blank line that ends the
            // headers, is dropped unanswered.
            return call.socket.state() == transport::Socket::State::Open &&
                   call.request.size() < kLongestRequest;
        }
        call.socket.write(router_->answer(call.request, call.socket.localAddress()));
        call.answered = true;
    }
    // Bytes that could not be written yet keep the call alive, and later polls skip straight to
    // this line.
    return !call.socket.flush();
}

}  // namespace moonharbor::devserver
