// A queue that loads pictures and animation files one after another, each on a later frame, and raises "load"
// for each. Made with std::make_shared, it stays until an animation file under way has been reported.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/EventDispatcher.h"
#include "native/AsyncImageLoader.h"

namespace moonharbor::legacy {

class AsyncLoader : public EventDispatcher {
public:
    /// Every item but the last gives OnLoad; the last gives only Finish.
    enum Kind { OnLoad, Finish };

    struct Item {
        std::optional<std::string> pngFile;
        std::optional<std::string> armatureFile;
        std::string param;
    };

    /// Finish carries neither the counters nor the item's `param`.
    struct LoadRecord {
        Kind etype = Finish;
        Item item;
        bool loaded = false;  // false for a file that could not be read; the queue goes on all the same
        int loadedIndex = 0;  // the item that has just started, from 1
        int resIndex = 0;     // the number of items
    };

    static constexpr Channel<LoadRecord> Load{"load"};

    AsyncLoader();

    void addResource(std::string png, std::string param = {});
    void addArmatureFileInfo(const std::string& path);

    /// Runs through the queue, and empties it at the end. Does nothing while it is running.
    void start();
    /// An item under way is no longer reported.
    void resetQueue();

    /// These leave alone a file that a control owns.
    void removeArmatureFileInfo(const std::string& path);
    void removeAllArmatureFileInfo();
    /// Removes the pictures of the queue from the texture cache.
    void removeAllResouce();

private:
    int resIndex() const { return static_cast<int>(loadQueue_.size()); }
    void doLoad(int index);
    void onLoad(bool loaded);

    TZ::AsyncImageLoader::Registration imageHandler_;
    std::vector<Item> loadQueue_;
    std::map<std::string, int> armatureFileList_;  // how often each was queued, over all runs
    int loadedIndex_ = 0;
    unsigned run_ = 0;  // counts resets
};

}  // namespace moonharbor::legacy
