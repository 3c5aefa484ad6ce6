// The HTTP port. It is polled like the game port, so the whole server runs on one thread and a test decides
// when a request is answered. It serves one GET to a connection.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "transport/Socket.h"

namespace moonharbor::devserver {

struct HttpRequest {
    std::multimap<std::string, std::string> query;
    std::string serverAddress;  // at which the caller reached this machine

    /// Empty when the key is missing.
    std::string value(const std::string& key) const;
};

struct HttpAnswer {
    int status = 200;
    std::string json = "{}";
};

class HttpPort {
public:
    HttpPort(const std::string& address, int port);
    ~HttpPort();

    int port() const { return listener_.port(); }

    /// `pattern` is a regular expression for the whole path.
    void route(const std::string& pattern, std::function<HttpAnswer(const HttpRequest&)> handler);

    void poll(double now);

private:
    class Router;

    struct Call {
        transport::Socket socket;
        double deadline = 0;
        std::string request;
        bool answered = false;
    };

    /// False once the call is over.
    bool serve(Call& call);

    transport::Listener listener_;
    std::unique_ptr<Router> router_;
    std::list<Call> calls_;
};

}  // namespace moonharbor::devserver
