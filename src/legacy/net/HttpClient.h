// HTTP with the player in the loop: a waiting indicator while a request is under way, and the offer of a
// retry when the server cannot be reached or fails.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/base/Tracked.h"
#include "engine/io/Http.h"
#include "legacy/ports/ApiPrompts.h"
#include "native/Downloader.h"

namespace moonharbor::legacy {

/// How a request ends.
struct Completion {
    engine::Http::Callback callback;

    /// No indicator and no offer of a retry.
    bool noWaiting = false;

    /// Takes the status in place of `callback` when the player declines the retry.
    std::function<void(int)> cancleCallback;
};

class HttpClient : public Service<HttpClient>, public Tracked {
public:
    /// `prompts` outlives the client.
    explicit HttpClient(ApiPrompts& prompts) : prompts_(prompts) {}

    static HttpClient& instance() { return getInstance(); }

    void get(std::string url, const Completion& completion);
    void post(std::string url, std::string postData, const Completion& completion);

    /// Fetches a file into the writable directory, without a word to the player or the caller.
    void downloadGet(const std::string& filename, const std::string& url);

    /// Sends a request as it is, but for the time-outs.
    void call(engine::HttpRequest request, engine::Http::Callback callback);

    /// Seconds.
    void setTimeout(double connectTimeout, double readTimeout);

    ApiPrompts& prompts() const { return prompts_; }

private:
    void send(const engine::HttpRequest& request, const Completion& completion);
    void complete(const engine::HttpRequest& request, const Completion& completion,
                  const engine::HttpResponse& response);

    ApiPrompts& prompts_;
    std::optional<TZ::Downloader> downloader_;  // from the first download: it works on every frame
    double connectTimeout_ = 30;
    double readTimeout_ = 60;
};

}  // namespace moonharbor::legacy
