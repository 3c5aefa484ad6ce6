#include "native/SandboxPayment.h"

#include "engine/io/Http.h"

namespace moonharbor::TZ {
namespace {

constexpr double kTimeoutSeconds = 30;

}  // namespace

void SandboxPayment::pay(const std::string& address, Done done) {
    ++paymentsStarted_;
    if (nextOutcome != PayOutcome::Paid) return done(nextOutcome, "支付被拒绝");

    using engine::HttpResponse;
    const auto onAnswer = [done = std::move(done)](const HttpResponse& response) {
        if (response.ok()) return done(PayOutcome::Paid, {});
        done(PayOutcome::Failed, response.status == HttpResponse::kNoAnswer ? "无法连接商店" : "订单无效");
    };
    engine::Http::getInstance().send({.url = address, .timeout = kTimeoutSeconds}, onAnswer);
}

}  // namespace moonharbor::TZ
