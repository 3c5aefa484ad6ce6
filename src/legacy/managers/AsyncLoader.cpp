/*
 * Works through the queue one item at a time. start() hands the first item to doLoad(), and its
 * completion comes back to onLoad(), from the shared image handler for a picture or from the
 * report closure for an animation file. onLoad() then starts the next item or finishes the run.
 * loadedIndex_ ties these together: it counts from 1, and 0 means that nothing is running.
 */
#include "legacy/managers/AsyncLoader.h"

#include "core/base/FileOwners.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureCache.h"

namespace moonharbor::legacy {

using engine::ArmatureCache;

AsyncLoader::AsyncLoader() {
    // The image loader is shared, so it reports other queues' pictures too.
    imageHandler_ = TZ::AsyncImageLoader::getInstance().registerScriptHandler(
        [this](const std::string& path, const engine::TexturePtr& texture) {
            // The test for 0 comes first, because at(-1) would throw when a picture of another
            // queue arrives while this one is idle.
            if (loadedIndex_ > 0 && loadQueue_.at(loadedIndex_ - 1).pngFile == path)
                onLoad(texture != nullptr);
        });
}

void AsyncLoader::addResource(std::string png, std::string param) {
    loadQueue_.push_back({.pngFile = std::move(png), .param = std::move(param)});
}

void AsyncLoader::addArmatureFileInfo(const std::string& path) {
    loadQueue_.push_back({.armatureFile = path});
    ++armatureFileList_[path];
}

void AsyncLoader::start() {
    if (loadedIndex_ == 0 && !loadQueue_.empty()) doLoad(++loadedIndex_);
}

void AsyncLoader::doLoad(int index) {
    const Item& item = loadQueue_.at(index - 1);
    if (item.pngFile) return TZ::AsyncImageLoader::getInstance().addImage(*item.pngFile);

    // A report that arrives after resetQueue() finds run_ changed and is dropped. Otherwise it
    // would count for whatever item a new run had reached.
    auto report = weakly(this, [this, run = run_, held = hold()](bool loaded) {
        if (run == run_) onLoad(loaded);
    });
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an item that is no picture is an armature
    ArmatureCache::getInstance().addArmatureFileInfoAsync(*item.armatureFile, std::move(report));
}

void AsyncLoader::onLoad(bool loaded) {
    const auto held = hold();
    // A copy, because resetQueue() below destroys the queue's own item before the event is sent.
    Item finished = loadQueue_.at(loadedIndex_ - 1);
    if (loadedIndex_ < resIndex()) {
        ++loadedIndex_;
        trace("loading=======> {} {} {}", loadedIndex_, resIndex(), finished.pngFile.value_or(""));
        // The next item starts before the event goes out. With three items, the first report
        // therefore carries loadedIndex 2 and resIndex 3.
        doLoad(loadedIndex_);
        return dispatchEvent(Load, {OnLoad, std::move(finished), loaded, loadedIndex_, resIndex()});
    }

    // Emptied first, so that a listener can fill the queue and start it again.
    trace("finish=======> {} {}", loadedIndex_ + 1, resIndex());
    resetQueue();
    finished.param.clear();
    dispatchEvent(Load, {Finish, std::move(finished), loaded});
}

void AsyncLoader::resetQueue() {
    loadQueue_.clear();
    loadedIndex_ = 0;
    ++run_;
}

void AsyncLoader::removeArmatureFileInfo(const std::string& path) {
    if (!FileOwners::getInstance().isOwned(path)) ArmatureCache::getInstance().removeArmatureFileInfo(path);
}

void AsyncLoader::removeAllArmatureFileInfo() {
    for (const auto& [path, timesQueued] : armatureFileList_) {
        removeArmatureFileInfo(path);
    }
}

void AsyncLoader::removeAllResouce() {
    for (const Item& item : loadQueue_) {
        if (item.pngFile) engine::TextureCache::getInstance().removeTextureForKey(*item.pngFile);
    }
}

}  // namespace moonharbor::legacy
