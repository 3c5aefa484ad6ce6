#include "native/TZApple.h"

#include "engine/io/Http.h"

namespace moonharbor::TZ {

using engine::HttpRequest;

void TZApple::sendHttp(std::string_view method, const std::string& address) {
    engine::Http::getInstance().send(
        {.url = address, .method = method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get},
        [](const engine::HttpResponse& response) {
            getInst().answerer_.answer({.status = response.status, .response = response.body});
        });
}

void TZApple::pay(const std::string&, const std::string&, const std::string&, const std::string&) {
    answerer_.answer({.code = "unavailable"});
}

}  // namespace moonharbor::TZ
