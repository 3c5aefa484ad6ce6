// Stands in for the App Store bridge, which also carries the descriptor request on iOS. No money moves.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "native/Answerer.h"
#include "native/SandboxPayment.h"

namespace moonharbor::TZ {

struct AppleResult {
    std::string code;      ///< of a payment: "success", "2" when cancelled, else an error text
    int status = 0;        ///< of `sendHttp`
    std::string response;  ///< of `sendHttp`
};

class TZApple : public Service<TZApple> {
public:
    static constexpr std::string_view kPaid = "success";
    static constexpr std::string_view kCancelled = "2";

    static TZApple& getInst() { return getInstance(); }

    /// One handler at a time, for requests and payments alike.
    void registerScriptHandler(Answerer<AppleResult>::Handler handler) {
        answerer_.setHandler(std::move(handler));
    }

    /// `method` is "GET" or "POST". There is no time-out.
    void sendHttp(std::string_view method, const std::string& address);

    /// `storeUrl` is the sandbox's address for this very order.
    void pay(const std::string& orderId, const std::string& productId, const std::string& clientType,
             const std::string& storeUrl);

    SandboxPayment& sandbox() { return sandbox_; }

private:
    SandboxPayment sandbox_;
    Answerer<AppleResult> answerer_;
};

}  // namespace moonharbor::TZ
