#include "native/TZWeixin.h"

#include "native/Identity.h"

namespace moonharbor::TZ {

namespace {

constexpr std::string_view kIdentityFile = "weixin-id";

}  // namespace

TZWeixin::TZWeixin() {
    removeAbandonedIdentityDrafts(kIdentityFile);
}

void TZWeixin::login() {
    answerer_.answer(installed_ ? WeixinResult{loadIdentity(kIdentityFile)} : WeixinResult{});
}

void TZWeixin::pay(const std::string& prepayId, const std::string& nonceStr, const std::string& /*timeStamp*/,
                   const std::string& sign) {
    const auto address = nonceStr + "/sandbox/pay?order=" + prepayId + "&token=" + sign;
    sandbox_.pay(address, [](PayOutcome outcome, std::string_view) {
        const char* code = outcome == PayOutcome::Paid ? "0" : outcome == PayOutcome::Cancelled ? "-2" : "-1";
        getInst().answerer_.answer({code});
    });
}

}  // namespace moonharbor::TZ
