// An HTTP server on a loopback port that serves what the test has put there. It has no thread: poll() it
// between frames.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "transport/Socket.h"

namespace moonharbor::test {

class WebPeer {
public:
    struct Page {
        enum class Delivery { Whole, CutHalfway, StallHalfway };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        bool announcesLength = true;  ///< else the body ends where the connection does
    };

    /// By path, without the query. Any other path is answered with 404.
    std::map<std::string, Page> pages;

    /// The path and query of every request so far.
    std::vector<std::string> requests;

    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(listener_.port()); }
    std::string url(const std::string& path = {}) const { return "http://" + hostAndPort() + path; }

    void poll();

private:
    struct Exchange {
        transport::Socket socket;
        std::string request = {};
        bool answered = false;
        bool stalls = false;
    };

    void answer(Exchange& exchange);

    transport::Listener listener_{"127.0.0.1", 0};
    std::list<Exchange> exchanges_;
};

}  // namespace moonharbor::test
