/*
 * Brings the installed resources up to the announced version in one job. checkVersion compares
 * versions, checkFile requests the server's file map, onFileMap queues the files that differ, and
 * onLoad counts them off until install moves them into place. job_ exists just while an update is
 * under way, and the steps after checkFile depend on it. Each ending drops the job before raising
 * its event, so a listener finds isWorking false and can start another try.
 */
#include "core/managers/AsyncDownloadManager.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "core/managers/FileMap.h"
#include "core/utils/Text.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "native/Device.h"
#include "native/Downloader.h"
#include "native/Util.h"
#include "platform/Config.h"

namespace moonharbor {

namespace fs = std::filesystem;
using engine::Http;
using engine::KeyValueStore;
using Status = UpdateCheck::Status;

namespace {

constexpr double kFileMapTimeout = 100;
constexpr std::size_t kFileMapBytes = 1 << 20;  // some ten thousand files
constexpr double kConnectTimeout = 30;
constexpr double kReadTimeout = 600;

// A name that the map does not list has no digest and counts as not downloaded, which is why
// removeLeftovers deletes it.
bool isDownloaded(const FileMap& map, const std::string& name) {
    const auto digest = map.digestOf(name);
    return digest && digest == TZ::Util::getFileMD5(Config::getInstance().DownloadPath + name);
}

/// Leaves in the download folder only the files of the map that have their digest.
bool removeLeftovers(const FileMap& map) try {
    const fs::path folder = Config::getInstance().DownloadPath;
    // The listing is complete before anything is deleted, because the standard leaves open what a
    // directory iterator sees of changes made during the walk.
    const std::vector<fs::directory_entry> entries{fs::recursive_directory_iterator(folder), {}};
    for (const auto& entry : entries) {
        if (!entry.is_directory() && !isDownloaded(map, entry.path().lexically_relative(folder)))
            fs::remove(entry);
    }
    return true;
} catch (const fs::filesystem_error& error) {
    trace("cannot clean the download folder: {}", error.what());
    return false;
}

}  // namespace

// The state of one update. Destroying it cancels the map request: the weak callback guards against
// the manager's end but not the job's, and onFileMap would use a job that is gone.
struct AsyncDownloadManager::Job {
    ~Job() { Http::getInstance().cancel(mapRequest); }

    int newVersion = 0;
    std::string downloadUrl;
    Http::Id mapRequest = 0;
    FileMap newFileTb;
    TZ::Downloader downloader;
    std::int64_t totalSize = 0;
    // Files still to be reported, whether they arrive or fail; 0 ends the update.
    int queueCount = 0;
    // A single failure is enough to keep the update from being installed.
    int failCount = 0;
};

// The constructor and destructor are defined here because the unique_ptr needs Job to be a
// complete type.
AsyncDownloadManager::AsyncDownloadManager() = default;

AsyncDownloadManager::~AsyncDownloadManager() = default;

void AsyncDownloadManager::destroyInstance() {
    job_.reset();
}

int AsyncDownloadManager::getOldVersion() {
    return getOldVersion(Device::getBundleVersion());
}

// A stored version other than 0 wins. Otherwise the third part of the bundle version counts if it
// is a whole number: "1.2.34" gives 34, while "1.2" and "1.2.3b" give 0.
int AsyncDownloadManager::getOldVersion(std::string_view bundleVersion) {
    int version = static_cast<int>(KeyValueStore::getInstance().getInteger(KEY_VERSION));
    const auto parts = Common::split(bundleVersion, '.');
    if (version != 0 || parts.size() < 3) return version;
    const std::string_view third = parts[2];
    return std::from_chars(third.begin(), third.end(), version).ptr == third.end() ? version : 0;
}

void AsyncDownloadManager::checkVersion(bool isCheckFile) {
    const Config& config = Config::getInstance();
    // The core version is compared first, so a core that does not match ends the check whatever
    // the resource version is.
    if (config.CoreVersion && config.CoreVersion != Device::getCoreVersion())
        return endCheck(Status::needUpCore);
    if (!config.NewVersion) return endCheck(Status::error);
    // A missing version was an error above; an announced 0 means there is nothing to fetch. With
    // 34 installed, 34 ends here and 35 goes on.
    if (config.NewVersion == 0 || config.NewVersion <= getOldVersion()) return endCheck(Status::lastestVer);
    if (isCheckFile) return checkFile(*config.NewVersion);
    dispatchEvent(NeedUpdate, {UpdateCheck::Kind::NewVersion});
}

void AsyncDownloadManager::checkFile(int newVersion) {
    const Config& config = Config::getInstance();
    // Both folders must be there before a job is made, since the downloads go to one and install
    // moves them to the other.
    if (!TZ::Util::createDirectory(config.DownloadPath) || !TZ::Util::createDirectory(config.ReleasePath)) {
        return endCheck(Status::error);
    }

    // A job already under way is destroyed by this assignment, and its progress count with it.
    job_ = std::make_unique<Job>();
    job_->newVersion = newVersion;
    job_->downloadUrl = config.ResourceURL.value_or("");
    job_->downloader.setTimeoutForConnect(kConnectTimeout);
    job_->downloader.setTimeoutForRead(kReadTimeout);
    job_->downloader.setFileDestPath(config.DownloadPath);
    job_->downloader.registerScriptHandler(weakly(this, &AsyncDownloadManager::onLoad));
    job_->mapRequest = Http::getInstance().send(
        {.url = fmt::format("{}/{}/{}", job_->downloadUrl, newVersion, config.ResourceMapFile),
         .timeout = kFileMapTimeout,
         .maxBytes = kFileMapBytes},
        weakly(this, &AsyncDownloadManager::onFileMap));
    dispatchEvent(NeedUpdate, {UpdateCheck::Kind::CheckFile});
}

void AsyncDownloadManager::onFileMap(const engine::HttpResponse& response) {
    if (!response.ok()) return endCheck(Status::lostConnect);
    auto map = FileMap::fromServer(response.body, job_->newVersion);
    if (!map) {
        trace("{}/{} is malformed", job_->newVersion, Config::getInstance().ResourceMapFile);
        return endCheck(Status::error);
    }

    job_->newFileTb = std::move(*map);
    queueChangedFiles();
    // An empty queue still needs an install: the files may be waiting in the download folder from
    // an earlier try, and the new version has to be recorded. install runs before endCheck
    // destroys the job it reads.
    if (job_->queueCount == 0) return endCheck(install() ? std::nullopt : std::optional(Status::error));

    job_->downloader.start();
    dispatchEvent(NeedUpdate,
                  {.etype = UpdateCheck::Kind::NeedUpdate, .ret = true, .totalSize = job_->totalSize});
}

void AsyncDownloadManager::queueChangedFiles() {
    // With no installed version the stored list is ignored, and each file is judged by its own
    // digest below.
    const FileMap installed =
        getOldVersion() == 0 ? FileMap{}
                             : FileMap::fromStored(KeyValueStore::getInstance().getString(KEY_FILE_LIST));
    // Not a structured binding: clang-tidy 16's optional check crashes on one in a function that reads an
    // optional.
    for (const auto& entry : job_->newFileTb.files) {
        const std::string& name = entry.first;
        const auto& file = entry.second;
        // A good file left by an earlier try is not fetched again and does not count towards the
        // total size.
        if (isDownloaded(job_->newFileTb, name)) continue;
        const auto recorded = installed.digestOf(name);
        // The recorded digest spares hashing the installed file. A name without a record is
        // hashed, so a file that already matches is not downloaded.
        if ((recorded ? recorded : TZ::Util::getFileMD5(name)) == file.digest) continue;

        job_->totalSize += file.size;
        ++job_->queueCount;
        job_->downloader.pushFile(name, fmt::format("{}/{}", job_->downloadUrl, file.source), file.size);
    }
}

// Without a status the event means that the check ended well, with the new version installed and
// nothing to download.
void AsyncDownloadManager::endCheck(std::optional<Status> status) {
    destroyInstance();
    dispatchEvent(NeedUpdate, {.etype = UpdateCheck::Kind::NeedUpdate, .status = status});
}

// A report without a finished file passes on as plain progress. Of three files with one failure,
// the queue counts 2, 1, 0, and the last report becomes FinishAll with installed false. That
// report keeps the last file's name and size, but FinishAll takes the place of its own result.
void AsyncDownloadManager::onLoad(const TZ::DownloadReport& report) {
    UpdateProgress progress{.downloadedSize = report.downloadedSize};
    if (const auto& file = report.finished) {
        // A transfer that succeeded still counts as failed if the file's digest differs from the
        // map's.
        const bool arrived = file->ret && isDownloaded(job_->newFileTb, file->filename);
        if (file->ret && !arrived) trace("{} does not have its digest", file->filename);
        --job_->queueCount;
        job_->failCount += arrived ? 0 : 1;
        progress.etype = arrived ? UpdateProgress::Kind::FinishFile : UpdateProgress::Kind::FailedFile;
        progress.filename = file->filename;
        progress.fileSize = arrived ? file->size : 0;
    }
    progress.queueCount = job_->queueCount;

    if (progress.queueCount == 0) {
        progress.etype = UpdateProgress::Kind::FinishAll;
        progress.installed = job_->failCount == 0 && install();
        // From here job_ is null; the event below uses the copies in progress.
        destroyInstance();
    }
    dispatchEvent(OnLoad, progress);
}

// The order matters. Cleaning comes first so that files outside the map are not moved, and the
// version is recorded last, so a failed clean or move leaves the old version in the store and the
// next check tries again.
bool AsyncDownloadManager::install() const {
    const Config& config = Config::getInstance();
    if (!removeLeftovers(job_->newFileTb) ||
        !TZ::Util::moveDirectory(config.DownloadPath, config.ReleasePath))
        return false;

    auto& store = KeyValueStore::getInstance();
    store.setInteger(KEY_VERSION, job_->newVersion);
    // The next update reads this list as its record of what is installed, so it must be stored
    // along with the version.
    store.setString(KEY_FILE_LIST, job_->newFileTb.toStored());
    store.flush();
    return true;
}

}  // namespace moonharbor
