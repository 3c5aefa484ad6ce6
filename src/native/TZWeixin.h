// Stands in for the WeChat app. It grants the login code of a random identity kept in the writable
// directory; no money moves.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "native/Answerer.h"
#include "native/SandboxPayment.h"

namespace moonharbor::TZ {

struct WeixinResult {
    /// A login's authorisation code, or a payment's result: "0" when paid.
    std::optional<std::string> code;
};

class TZWeixin : public Service<TZWeixin> {
public:
    /// The server named by an application that launched the client; empty texts when none did.
    struct HandOver {
        std::string host;
        std::string port;
        std::string params;
    };

    /// Needs the writable directory: it clears what writes of the identity, cut short, left there.
    TZWeixin();

    static TZWeixin& getInst() { return getInstance(); }

    /// One handler at a time, for logins and payments alike.
    void registerScriptHandler(Answerer<WeixinResult>::Handler handler) {
        answerer_.setHandler(std::move(handler));
    }

    bool isInstall() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

    void login();
    /// `nonceStr` is the sandbox's base address, `prepayId` the order and `sign` its token.
    void pay(const std::string& prepayId, const std::string& nonceStr, const std::string& timeStamp,
             const std::string& sign);

    const std::string& getHost() const { return handOver_.host; }
    const std::string& getPort() const { return handOver_.port; }
    const std::string& getParams() const { return handOver_.params; }
    void setHandOver(HandOver handOver) { handOver_ = std::move(handOver); }

    SandboxPayment& sandbox() { return sandbox_; }

private:
    SandboxPayment sandbox_;
    Answerer<WeixinResult> answerer_;
    bool installed_ = true;
    HandOver handOver_;
};

}  // namespace moonharbor::TZ
