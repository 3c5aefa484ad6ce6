#include "native/TZApple.h"

#include "engine/io/Http.h"

namespace moonharbor::TZ {

using engine::HttpRequest;

namespace {

/// The caller sets no time-out, and counts on the one that a phone's own HTTP stack has.
constexpr double kSystemTimeout = 60;

}  // namespace

void TZApple::sendHttp(std::string_view method, const std::string& address) {
    engine::Http::getInstance().send(
        {.url = address,
         .method = method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get,
         .timeout = kSystemTimeout},
        [](const engine::HttpResponse& response) {
            getInst().answerer_.answer({.status = response.status, .response = response.body});
        });
}

void TZApple::pay(const std::string& /*orderId*/, const std::string& /*productId*/,
                  const std::string& /*clientType*/, const std::string& storeUrl) {
    sandbox_.pay(storeUrl, [](PayOutcome outcome, std::string_view error) {
        const auto code = outcome == PayOutcome::Paid        ? kPaid
                          : outcome == PayOutcome::Cancelled ? kCancelled
                                                             : error;
        getInst().answerer_.answer({.code = std::string(code)});
    });
}

}  // namespace moonharbor::TZ
