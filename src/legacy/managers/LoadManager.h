// Loads files into the pool of the scene or window that uses them, so that releasing a pool unloads exactly
// the sheets and pictures that no other holds. Animation files stay loaded. It also preloads the figures of
// a fight, reports what a window left behind, and answers memory warnings.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/Tracked.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scheduler.h"
#include "legacy/managers/ResourcePools.h"
#include "legacy/ports/FightFigures.h"

namespace moonharbor::legacy {

class LoadManager : public Service<LoadManager>, public ResourcePools, public Tracked {
public:
    using Done = std::function<void()>;
    using Progress = std::function<void(double percent, const std::string& file)>;

    struct FightModel {
        int id = 0;
        FigureAttr attr = FigureAttr::kAttrSoldier;
        int level = 1;  // of a totem
    };

    ~LoadManager() override;

    /// Holds the texture, so that removeUnused() leaves it.
    void loadImage(const std::string& path, LoadType loadType, const std::string& loadName);
    void loadImageAsync(const std::string& path, LoadType loadType, const std::string& loadName);
    engine::TexturePtr getRefMapTexture(const std::string& path) const;
    void loadPlist(const std::string& plist, const std::string& texture, LoadType loadType,
                   const std::string& loadName);
    void loadArmatureFileInfo(const std::string& json, LoadType loadType, const std::string& loadName);
    void loadArmatureFileInfoAsync(const std::string& json, LoadType loadType, const std::string& loadName,
                                   Done handler = {});
    void loadArmatureFileInfoTotem(const std::string& totem_name, int totem_level, LoadType loadType,
                                   const std::string& loadName);

    /// Loads the models side by side, outside the pools. `onDone` runs a moment after the last, also when
    /// some are unknown or unreadable.
    void loadFightModelListAsyncForWait(const std::vector<FightModel>& list, Done onDone,
                                        const Progress& onProgress = {});
    void loadFightModelAsync(const FightModel& model) { loadFightModelListAsyncForWait({model}, {}); }

    /// Cancels the asynchronous loads that were started here.
    void clearAsyncCache() { pendingWork_ = std::make_shared<Tracked>(); }

    void releaseScene(const std::string& loadName) { release(SCENE, loadName); }
    void releaseWindow(const std::string& loadName) { release(WINDOW, loadName); }
    void release(LoadType loadType, const std::string& loadName);

    /// These unload a file only when no pool holds it.
    void removeImage(const std::string& path);
    void removePlist(const std::string& plist, const std::string& texture = {});
    void removeArmature(const std::string& /*json*/) {}
    void doRemoveArmature() {}

    /// Has the textures that nothing uses dropped within half a second, in one pass for all who ask.
    void removeUnused();

    void showCacheInfo() const;
    /// For a window that opens, and one that has closed: logs, a second later, the textures it left behind.
    void recordOpenCached();
    void compareOpenCached(const std::string& winName);

    /// The device's memory warning.
    void memory_deal();

private:
    void runLater(Done work);
    void loadArmatureLater(const std::string& json, Done then);
    void reportLeaks(const std::string& winName) const;

    std::map<std::string, engine::TexturePtr> heldTextures_;
    std::shared_ptr<Tracked> pendingWork_ = std::make_shared<Tracked>();  // asynchronous loads die with it
    std::optional<engine::Scheduler::Id> removeTimer_;
    bool needRemovedTexture_ = false;
    std::optional<std::set<std::string>> snapshot_;
    std::time_t lastWarning_ = 0;
};

}  // namespace moonharbor::legacy
