/*
 * Serves pages step by step, as each poll() accepts connections, reads, answers complete requests
 * and drops finished exchanges. An exchange stays in the list between polls, so a slow request or
 * answer simply goes on at the next one.
 */
#include "support/net/WebPeer.h"

#include <sstream>

#include <fmt/core.h>

namespace moonharbor::test {

void WebPeer::poll() {
    while (auto socket = listener_.accept()) {
        exchanges_.push_back({std::move(*socket)});
    }
    for (Exchange& exchange : exchanges_) {
        exchange.request += exchange.socket.read();
        // A blank line ends the headers. They may arrive in pieces, so the text is gathered until
        // then, and `answered` prevents a second reply.
        if (!exchange.answered && exchange.request.find("\r\n\r\n") != std::string::npos) answer(exchange);
    }
    // An answered exchange is flushed at each poll until all is out. `stalls` is tested last, so
    // half a body is still sent before its connection is held open.
    exchanges_.remove_if(
        [](Exchange& exchange) { return exchange.answered && exchange.socket.flush() && !exchange.stalls; });
}

void WebPeer::answer(Exchange& exchange) {
    std::string method;
    std::string target;
    std::istringstream(exchange.request) >> method >> target;
    requests.push_back(target);

    // Both "/a?v=2" and "/a" find the page "/a": without a question mark, substr keeps the whole
    // target.
    const auto found = pages.find(target.substr(0, target.find('?')));
    const Page page = found == pages.end() ? Page{.body = "not found", .status = 404} : found->second;
    const std::size_t sent = page.delivery == Page::Delivery::Whole ? page.body.size() : page.body.size() / 2;
    // Announces the full size even for a half delivery: 10 bytes promised and 5 sent let the
    // client notice the gap.
    const std::string length =
        page.announcesLength ? fmt::format("Content-Length: {}\r\n", page.body.size()) : std::string();
    exchange.socket.write(fmt::format("HTTP/1.1 {} -\r\n{}Connection: close\r\n\r\n{}", page.status, length,
                                      page.body.substr(0, sent)));
    exchange.answered = true;
    exchange.stalls = page.delivery == Page::Delivery::StallHalfway;
}

}  // namespace moonharbor::test
