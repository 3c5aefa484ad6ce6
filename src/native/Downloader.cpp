#include "native/Downloader.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "native/Util.h"

namespace moonharbor::TZ {

namespace fs = std::filesystem;
using engine::Http;
using engine::Scheduler;

/// One file on its way. Unless it is completed, its end cancels the request and removes the file.
class Downloader::Transfer {
public:
    Transfer(std::string fileName, fs::path path, std::optional<std::int64_t> most)
        : name(std::move(fileName)), path_(std::move(path)), most_(most) {
        Util::createDirectory(path_.parent_path());
        file_.open(path_, std::ios::binary);
    }

    ~Transfer() {
        Http::getInstance().cancel(request);
        std::error_code ignored;
        if (!completed_) fs::remove(path_, ignored);
    }

    bool write(std::string_view bytes) {
        size += std::ssize(bytes);
        if (most_ && size > *most_) return false;
        return file_.write(bytes.data(), std::ssize(bytes)).good();
    }

    bool complete() {
        file_.close();
        return completed_ = file_.good();
    }

    std::string name;
    Http::Id request = 0;
    std::int64_t size = 0;

private:
    fs::path path_;
    std::optional<std::int64_t> most_;
    std::ofstream file_;
    bool completed_ = false;
};

Downloader::Downloader()
    : tick_(Scheduler::getInstance().schedulePoll(
          [this](double) { reportProgress(); },
          [this] { return downloadedSize_ != reportedSize_ ? 0 : Scheduler::kNever; })) {}

Downloader::~Downloader() {
    if (auto* scheduler = Scheduler::findInstance()) scheduler->unschedule(tick_);
}

void Downloader::pushFile(std::string file, std::string url, std::optional<std::int64_t> size) {
    queue_.push_back({std::move(file), std::move(url), size});
}

void Downloader::start() {
    if (!current_) startNext();
}

void Downloader::startNext() {
    current_.reset();
    if (queue_.empty()) return;
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();

    // The request ends with the transfer, which ends with this object.
    current_ = std::make_unique<Transfer>(entry.file, fs::path(folder_) / entry.file, entry.size);
    const auto sink = [this](std::string_view bytes) {
        downloadedSize_ += std::ssize(bytes);
        return current_->write(bytes);
    };
    current_->request = Http::getInstance().send(
        {.url = entry.url, .connectTimeout = connectTimeout_, .readTimeout = readTimeout_, .sink = sink},
        [this](const engine::HttpResponse& response) { onFinished(response); });
}

void Downloader::onFinished(const engine::HttpResponse& response) {
    DownloadReport::File file{current_->name, response.ok() && current_->complete(), current_->size};
    if (!file.ret) trace("download of {} failed: {} {}", file.filename, response.status, response.error);
    startNext();
    report(std::move(file));
}

void Downloader::reportProgress() {
    if (downloadedSize_ != reportedSize_) report(std::nullopt);
}

void Downloader::report(std::optional<DownloadReport::File> finished) {
    reportedSize_ = downloadedSize_;
    if (const Handler handler = handler_) handler({downloadedSize_, std::move(finished)});
}

}  // namespace moonharbor::TZ
