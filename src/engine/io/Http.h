// The asynchronous HTTP client. Every request is answered exactly once, on a later frame, unless it is
// cancelled or the run ends first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace moonharbor::engine {

/// Time-outs are seconds on the frame clock; an absent one never runs out.
struct HttpRequest {
    enum class Method { Get, Post };

    /// Enough for any answer that a program reads whole, such as a descriptor or a receipt.
    static constexpr std::size_t kAnswerBytes = 64 << 10;

    std::string url;
    Method method = Method::Get;
    std::string body;
    std::optional<double> timeout;         ///< for the whole exchange
    std::optional<double> connectTimeout;  ///< until the connection stands
    std::optional<double> readTimeout;     ///< of silence after that

    /// The most bytes of a body that are kept. A longer answer is read no further, and fails as one cut
    /// short: a server cannot make the client hold more than an honest answer needs.
    std::size_t maxBytes = kAnswerBytes;

    /// Takes a successful answer piece by piece, in place of the response's body, whatever its length;
    /// false aborts. It runs in the middle of a transfer, in a frame or in another request's send, so it
    /// must neither throw nor call Http.
    std::function<bool(std::string_view)> sink;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kNoAnswer = -1;

    int status = kNoAnswer;  ///< kNoAnswer also for an answer that was cut short
    std::string body;
    std::string error;  ///< why there is no answer

    bool ok() const { return status == kOk; }
};

class Http : public Service<Http> {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    Id send(HttpRequest request, Callback callback = {});

    /// Harmless for a request that has ended.
    void cancel(Id id);

    bool isBusy() const;

private:
    struct Transfer;
    struct Pool;

    void update(double delay);

    std::unique_ptr<Pool> pool_;
};

}  // namespace moonharbor::engine
