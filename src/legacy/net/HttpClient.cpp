/*
 * Sends requests through the engine's HTTP service and decides how each one ends. get() and post()
 * go out through send() and call(); complete() takes the response and either passes it to the
 * caller or offers a retry, which starts again at send(). downloadGet() bypasses all this and uses
 * a downloader of its own.
 */
#include "legacy/net/HttpClient.h"

#include "engine/io/Files.h"
#include "legacy/net/HttpCode.h"

namespace moonharbor::legacy {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

// Just these three lead to the offer of a retry; a 404 or a 701 goes straight to the caller.
bool isWorthARetry(int status) {
    using namespace HttpCode;
    return status == HTTP_CODE_NO_PING || status == HTTP_CODE_SERVER_ERROR ||
           status == HTTP_CODE_NETWORK_OVERTIME;
}

}  // namespace

void HttpClient::get(std::string url, const Completion& completion) {
    send({.url = std::move(url)}, completion);
}

void HttpClient::post(std::string url, std::string postData, const Completion& completion) {
    send({.url = std::move(url), .method = HttpRequest::Method::Post, .body = std::move(postData)},
         completion);
}

void HttpClient::downloadGet(const std::string& filename, const std::string& url) {
    if (!downloader_) downloader_.emplace();
    downloader_->setFileDestPath(engine::Files::getInstance().getWritablePath());
    downloader_->pushFile(filename, url);
    downloader_->start();
}

void HttpClient::call(HttpRequest request, engine::Http::Callback callback) {
    // Replaces whatever time-outs the request came with.
    request.connectTimeout = connectTimeout_;
    request.readTimeout = readTimeout_;
    engine::Http::getInstance().send(std::move(request), std::move(callback));
}

void HttpClient::setTimeout(double connectTimeout, double readTimeout) {
    connectTimeout_ = connectTimeout;
    readTimeout_ = readTimeout;
}

void HttpClient::send(const HttpRequest& request, const Completion& completion) {
    // Request and completion are captured by copy: the caller's references may be gone when the
    // response arrives, and a retry needs both again.
    call(request,
         weakly(this, [=, this](const HttpResponse& response) { complete(request, completion, response); }));
    if (!completion.noWaiting) prompts_.createWaitingAction();
}

void HttpClient::complete(const HttpRequest& request, const Completion& completion,
                          const HttpResponse& response) {
    // Taken down before anything else, since a retry puts up an indicator of its own in send().
    if (!completion.noWaiting) prompts_.removeWaitingAction();
    if (completion.noWaiting || !isWorthARetry(response.status)) {
        if (completion.callback) completion.callback(response);
        return;
    }
    const auto retry = [=, this] { send(request, completion); };
    const auto giveUp = [completion, response] {
        if (completion.cancleCallback) {
            completion.cancleCallback(response.status);
        } else if (completion.callback) {
            // Without a cancleCallback the ordinary callback gets the failed response, so it must
            // check for failure itself.
            completion.callback(response);
        }
    };
    prompts_.showTip("连接服务器超时，是否重试?", weakly(this, retry), giveUp);
}

}  // namespace moonharbor::legacy
