/*
 * Runs HTTP requests side by side on libcurl's multi interface. send puts a Transfer in the pool
 * and starts it; update, called by the scheduler, moves the bytes, marks finished and timed-out
 * transfers as ended, and only then hands over their answers. libcurl holds each Transfer's
 * address, so it is neither copied nor moved, and the map keeps it in place until it is erased.
 */
#include "engine/io/Http.h"

#include <algorithm>
#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {

namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

struct Http::Transfer {
    Transfer(CURLM* owner, HttpRequest asked, Callback done)
        : multi(owner), request(std::move(asked)), callback(std::move(done)) {
        require(easy != nullptr, "cannot start an HTTP request");
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // The connection closes with its transfer and is not kept for a later request.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An answer that announces its excess is refused before its first byte.
        if (!request.sink)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        if (request.method == HttpRequest::Method::Post) {
            // libcurl does not copy the body, which therefore lives in the request as long as the
            // handle. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // A return other than the count makes libcurl abort the transfer with a write error.
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<Transfer*>(self)->take({bytes, count}) ? count : 0;
    }

    // Only the bytes of a 200 go to the sink; another status has its body kept, within maxBytes.
    // With 65,536 allowed and 65,000 held, a piece of 600 is refused whole.
    bool take(std::string_view bytes) {
        silence = 0;
        if (request.sink && status() == HttpResponse::kOk) return request.sink(bytes);
        tooLong = response.body.size() + bytes.size() > request.maxBytes;
        if (tooLong) return false;
        response.body += bytes;
        return true;
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    // The request's first bytes go out only once the connection stands, so their count tells the
    // two stages apart.
    bool isConnected() const {
        long sent = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
        return sent > 0;
    }

    // With a connectTimeout of 10 and a readTimeout of 15, a request that connects after 4 seconds
    // and then hears nothing fails at about 19. Each piece that arrives sets the silence back to
    // 0.
    void age(double delay) {
        const bool connected = isConnected();
        elapsed += delay;
        if (connected) silence += delay;
        const auto over = [](std::optional<double> limit, double time) { return limit && time >= *limit; };
        if (over(request.timeout, elapsed) ||
            (connected ? over(request.readTimeout, silence) : over(request.connectTimeout, elapsed))) {
            end(CURLE_OPERATION_TIMEDOUT);
        }
    }

    // A failure replaces the whole response, so a partial body is dropped and the status is
    // kNoAnswer. tooLong is asked first, because libcurl reports the refusal in take as a mere
    // write error.
    void end(CURLcode result) {
        ended = true;
        if (result == CURLE_OK) {
            response.status = status();
        } else if (tooLong || result == CURLE_FILESIZE_EXCEEDED) {
            response = {.error = fmt::format("the answer is longer than {} bytes", request.maxBytes)};
        } else {
            response = {.error = curl_easy_strerror(result)};
        }
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    HttpRequest request;
    Callback callback;
    HttpResponse response;
    double elapsed = 0;
    double silence = 0;
    bool tooLong = false;
    bool ended = false;
};

struct Http::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    // Declared after the multi handle, so that the transfers are destroyed first and can still
    // remove themselves from it.
    std::map<Id, Transfer> transfers;
    Id lastId = 0;
    Scheduler::Id tick = 0;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    pool_ = std::make_unique<Pool>();
    pool_->tick = Scheduler::getInstance().schedulePoll([this](double delay) { update(delay); },
                                                        [this] { return isBusy() ? 0 : Scheduler::kNever; });
}

Http::~Http() {
    // The poll captures this, so it goes before the pool does; the handles in the pool must go
    // before libcurl's global cleanup.
    Scheduler::getInstance().unschedule(pool_->tick);
    pool_.reset();
    curl_global_cleanup();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved into the transfer, through try_emplace
Http::Id Http::send(HttpRequest request, Callback callback) {
    const Id id = ++pool_->lastId;
    pool_->transfers.try_emplace(id, pool_->multi.get(), std::move(request), std::move(callback));
    // The connection begins now, so that the request goes out in the next frame rather than the one after.
    int count = 0;
    // Results are not read here but in update, so a callback never runs inside send.
    curl_multi_perform(pool_->multi.get(), &count);
    return id;
}

void Http::cancel(Id id) {
    pool_->transfers.erase(id);
}

bool Http::isBusy() const {
    return !pool_->transfers.empty();
}

void Http::update(double delay) {
    if (!isBusy()) return;

    int count = 0;
    curl_multi_perform(pool_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->end(message->data.result);
    }

    auto& transfers = pool_->transfers;
    // Ageing comes after the bytes have moved, so an answer completed in this frame wins over a
    // time-out due in it.
    for (auto& [id, transfer] : transfers) {
        if (!transfer.ended) transfer.age(delay);
    }

    // A callback may send and cancel, so the search starts afresh after each.
    const auto findEnded = [&] {
        return std::ranges::find_if(transfers, [](const auto& entry) { return entry.second.ended; });
    };
    for (auto entry = findEnded(); entry != transfers.end(); entry = findEnded()) {
        // Callback and answer are moved out and the entry erased before the call, so a callback
        // that cancels its own id finds nothing and destroys nothing in use.
        const Callback callback = std::move(entry->second.callback);
        const HttpResponse response = std::move(entry->second.response);
        transfers.erase(entry);
        if (callback) Director::getInstance().guard([&] { callback(response); });
    }
}

}  // namespace moonharbor::engine
