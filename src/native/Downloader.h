// Fetches a queue of files into a folder, one after another. Each file ends in exactly one report, with
// progress reports in between; a failed one is not tried again and leaves nothing behind.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Http.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::TZ {

struct DownloadReport {
    struct File {
        std::string filename;
        bool ret = false;  ///< it arrived complete
        std::int64_t size = 0;
    };

    std::int64_t downloadedSize = 0;  ///< bytes so far, over the whole queue
    std::optional<File> finished;     ///< absent in a progress report
};

class Downloader {
public:
    using Handler = std::function<void(const DownloadReport&)>;

    Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader();

    void setTimeoutForConnect(double seconds) { connectTimeout_ = seconds; }
    void setTimeoutForRead(double seconds) { readTimeout_ = seconds; }
    void setFileDestPath(std::string folder) { folder_ = std::move(folder); }

    /// The handler may destroy the downloader.
    void registerScriptHandler(Handler handler) { handler_ = std::move(handler); }

    /// `file` is relative to the destination folder; the caller sees to it that it stays inside. A file that
    /// grows past `size`, where one is given, fails there and is read no further.
    void pushFile(std::string file, std::string url, std::optional<std::int64_t> size = {});
    void start();

private:
    struct Entry {
        std::string file;
        std::string url;
        std::optional<std::int64_t> size;
    };
    class Transfer;

    void startNext();
    void onFinished(const engine::HttpResponse& response);
    void reportProgress();
    void report(std::optional<DownloadReport::File> finished);

    std::optional<double> connectTimeout_;
    std::optional<double> readTimeout_;
    std::string folder_;
    Handler handler_;

    std::deque<Entry> queue_;
    std::unique_ptr<Transfer> current_;
    std::int64_t downloadedSize_ = 0;
    std::int64_t reportedSize_ = 0;
    engine::Scheduler::Id tick_;
};

}  // namespace moonharbor::TZ
