// An answer is kept up to the size that its request allows, and one longer fails at once, unread past that.
#include <fmt/core.h>

#include "engine/io/Http.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using engine::HttpResponse;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Delivery = WebPeer::Page::Delivery;

constexpr std::size_t kCap = 1000;

class HttpCapTest : public ClientTest {
protected:
    HttpCapTest() { startToLogin(); }

    /// The answer to one request for `page`, which has no time-out: only its cap can end a stalled one.
    HttpResponse fetch(const WebPeer::Page& page, std::function<bool(std::string_view)> sink = {}) {
        web.pages["/answer"] = page;
        std::optional<HttpResponse> answer;
        engine::Http::getInstance().send(
            {.url = web.url("/answer"), .maxBytes = kCap, .sink = std::move(sink)},
            [&](const HttpResponse& response) { answer = response; });
        waitUntil([&] { return answer.has_value(); }, 1);
        return answer.value_or(HttpResponse{.error = "no answer"});
    }
};

TEST_F(HttpCapTest, AnAnswerOverItsCapFailsAtOnceAndKeepsNothing) {
    const std::string over(kCap + 1, 'x');
    const std::string far(20 * kCap, 'x');
    for (const WebPeer::Page& page : {WebPeer::Page{over},
                                      {over, 200, Delivery::Whole, false},
                                      {far, 200, Delivery::StallHalfway, false},
                                      {far, 500}}) {
        SCOPED_TRACE(page.body.size());
        const HttpResponse answer = fetch(page);
        EXPECT_EQ(answer.status, HttpResponse::kNoAnswer);
        EXPECT_THAT(answer.body, IsEmpty());
        EXPECT_THAT(answer.error, HasSubstr(fmt::format("longer than {} bytes", kCap)));
    }
}

TEST_F(HttpCapTest, AnAnswerUpToItsCapOrIntoASinkArrivesWhole) {
    const std::string full(kCap, 'x');
    for (const bool announced : {true, false}) {
        const HttpResponse answer = fetch({full, 404, Delivery::Whole, announced});
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.body, full);
    }

    std::size_t sunk = 0;
    const HttpResponse answer = fetch({std::string(20 * kCap, 'x')}, [&](std::string_view bytes) {
        sunk += bytes.size();
        return true;
    });
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(sunk, 20 * kCap);
}

}  // namespace
}  // namespace moonharbor::test
