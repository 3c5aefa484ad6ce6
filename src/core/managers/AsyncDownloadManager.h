// The resource updater. It brings the release folder up to the announced resource version, wholly or not at
// all: after a failure the good downloads wait in the download folder for the next try.
// The updater runs only under the progress screen (`LoadingBarUI`), which the login screen's version check
// would open before it logs in; nothing calls that check yet. `isWorking` tells such a caller whether an
// update is already under way before it starts another. `KEY_HAD_DOWNLOADED` is a name of the store that the
// updater reserves and neither writes nor reads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/EventDispatcher.h"
#include "engine/base/Service.h"

namespace moonharbor {

namespace TZ {
struct DownloadReport;
}

namespace engine {
struct HttpResponse;
}

struct UpdateCheck {
    enum class Kind { NeedUpdate, CheckVersion, CheckFile, NewVersion };
    enum class Status { lostConnect, lastestVer, needUpCore, error };

    Kind etype;
    bool ret = false;  ///< files were queued
    std::optional<Status> status = {};
    std::int64_t totalSize = 0;
};

struct UpdateProgress {
    enum class Kind { Loading, FinishFile, FailedFile, FinishAll };

    Kind etype = Kind::Loading;
    int queueCount = 0;
    std::int64_t downloadedSize = 0;
    std::string filename = {};
    std::int64_t fileSize = 0;
    bool installed = false;  ///< with FinishAll: whether the update took effect
};

class AsyncDownloadManager : public EventDispatcher, public Service<AsyncDownloadManager> {
public:
    static constexpr Channel<UpdateCheck> NeedUpdate{"needUpdate"};
    static constexpr Channel<UpdateProgress> OnLoad{"onLoad"};

    static constexpr std::string_view KEY_VERSION = "KEY_VERSION";
    static constexpr std::string_view KEY_FILE_LIST = "KEY_FILE_LIST";
    static constexpr std::string_view KEY_HAD_DOWNLOADED = "KEY_HAD_DOWNLOADED";

    AsyncDownloadManager();
    ~AsyncDownloadManager() override;

    /// Checks the version and the files, and downloads and installs what differs.
    void start() { checkVersion(true); }

    /// Without `isCheckFile` it only tells whether there is a newer version.
    void checkVersion(bool isCheckFile);

    /// Abandons the update under way, if any.
    void destroyInstance();
    bool isWorking() const { return job_ != nullptr; }

    /// The installed resource version: the stored one, or else that of the bundle.
    static int getOldVersion(std::string_view bundleVersion);
    static int getOldVersion();

private:
    struct Job;

    void checkFile(int newVersion);
    void onFileMap(const engine::HttpResponse& response);
    void queueChangedFiles();
    void onLoad(const TZ::DownloadReport& report);
    bool install() const;
    void endCheck(std::optional<UpdateCheck::Status> status);

    std::unique_ptr<Job> job_;
};

}  // namespace moonharbor
