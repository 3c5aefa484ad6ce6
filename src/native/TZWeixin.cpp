#include "native/TZWeixin.h"

#include "native/Identity.h"

namespace moonharbor::TZ {

void TZWeixin::login() {
    answerer_.answer(installed_ ? WeixinResult{loadIdentity("weixin-id")} : WeixinResult{});
}

void TZWeixin::pay(const std::string&, const std::string&, const std::string&, const std::string&) {
    answerer_.answer({"-1"});
}

}  // namespace moonharbor::TZ
