/*
 * Records each file in a pool before loading it, and on release removes that record before asking
 * whether another pool still needs the file. Asynchronous work goes through runLater(), which
 * binds it to pendingWork_, so replacing that object cancels what is waiting. Textures are dropped
 * in two ways: removeImage() takes out a named one, while removeUnused() asks a shared timer for a
 * sweep. The leak report compares two listings of the texture cache, one taken by
 * recordOpenCached() and one a moment after compareOpenCached().
 */
#include "legacy/managers/LoadManager.h"

#include <array>
#include <sstream>
#include <vector>

#include "core/utils/DateTools.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ArmatureCache.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/ports/MemoryStores.h"

namespace moonharbor::legacy {

using engine::ArmatureCache;
using engine::Scheduler;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

// Seconds.
constexpr double kRemovalInterval = 0.5;
constexpr double kCompletionDelay = 0.1;
// Longer than kRemovalInterval, so a sweep requested as the window closes has run before the
// comparison. With a shorter delay, textures still waiting for it would be reported as left
// behind.
constexpr double kLeakCheckDelay = 1;
constexpr std::time_t kWarningInterval = 6;

// The tables that memory_deal() leaves loaded.
constexpr std::array<std::string_view, 6> kKeptTables{"xls/Skill", "xls/Soldier", "xls/Monster",
                                                      "xls/Totem", "xls/Odd",     "xls/Item"};

// The style names both the folder and the file: a totem of style "oak2" gives
// "image/armature/fight/totem/oak2/oak2.json".
std::string figureFile(FigureAttr attr, const std::string& style) {
    return fmt::format("image/armature/fight/{0}/{1}/{1}.json",
                       attr == FigureAttr::kAttrTotem ? "totem" : "model", style);
}

// A totem has a separate figure for each level, so name "oak" at level 2 gives "oak2". Other
// figures ignore the level. An id that the table does not know gives nothing, and the caller skips
// it.
std::optional<std::string> styleOf(const LoadManager::FightModel& model) {
    const auto& names = FightFigures::getInstance().animation_name;
    const auto found = names.find({model.attr, model.id});
    if (found == names.end()) return std::nullopt;
    return found->second + (model.attr == FigureAttr::kAttrTotem ? std::to_string(model.level) : "");
}

/// The cache's report without its summary, and each line without its count of users, which comes and goes.
std::set<std::string> cachedTextures() {
    std::set<std::string> textures;
    std::istringstream report(TextureCache::getInstance().getCachedTextureInfo());
    for (std::string line; std::getline(report, line);) {
        // The search for the comma starts at the last quote, so a comma inside the path does not
        // cut it short. A line with no comma after the quote is kept whole.
        if (line.starts_with('"')) textures.insert(line.substr(0, line.find(',', line.rfind('"'))));
    }
    return textures;
}

}  // namespace

LoadManager::~LoadManager() {
    // The timer's closure holds a bare `this`, so it must not outlive this object. findInstance()
    // covers the case where the scheduler is already gone.
    if (removeTimer_ && Scheduler::findInstance()) Scheduler::getInstance().unschedule(*removeTimer_);
}

void LoadManager::loadImage(const std::string& path, LoadType loadType, const std::string& loadName) {
    addImagePool(path, loadType, loadName);
    // A picture that fails to load stays in its pool but is not held. For a path already held,
    // emplace() keeps the earlier texture.
    if (auto texture = TextureCache::getInstance().addImage(path))
        heldTextures_.emplace(path, std::move(texture));
}

void LoadManager::loadImageAsync(const std::string& path, LoadType loadType, const std::string& loadName) {
    addImagePool(path, loadType, loadName);
    // The result is not put into heldTextures_, so getRefMapTexture() does not find it, and a
    // sweep may drop it while nothing uses it.
    runLater([path] { TextureCache::getInstance().addImage(path); });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the scheduler owns the closure

engine::TexturePtr LoadManager::getRefMapTexture(const std::string& path) const {
    const auto found = heldTextures_.find(path);
    return found == heldTextures_.end() ? nullptr : found->second;
}

void LoadManager::loadPlist(const std::string& plist, const std::string& texture, LoadType loadType,
                            const std::string& loadName) {
    addPlistPool(plist, texture, loadType, loadName);
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, textureOf(plist, texture));
}

void LoadManager::loadArmatureFileInfo(const std::string& json, LoadType loadType,
                                       const std::string& loadName) {
    addArmaturePool(json, loadType, loadName);
    ArmatureCache::getInstance().addArmatureFileInfo(json);
}

void LoadManager::loadArmatureFileInfoAsync(const std::string& json, LoadType loadType,
                                            const std::string& loadName, Done handler) {
    addArmaturePool(json, loadType, loadName);
    loadArmatureLater(json, std::move(handler));
}

void LoadManager::loadArmatureFileInfoTotem(const std::string& totem_name, int totem_level, LoadType loadType,
                                            const std::string& loadName) {
    loadArmatureFileInfo(figureFile(FigureAttr::kAttrTotem, totem_name + std::to_string(totem_level)),
                         loadType, loadName);
}

void LoadManager::runLater(Done work) {
    Scheduler::getInstance().scheduleOnce(weakly(pendingWork_.get(), std::move(work)));
}

void LoadManager::loadArmatureLater(const std::string& json, Done then) {
    runLater([json, then = std::move(then)] {
        // The guard covers the load alone. `then` stands outside it, so that an unreadable file
        // still lets a waiting list count down to its end.
        engine::Director::getInstance().guard(
            [&] { ArmatureCache::getInstance().addArmatureFileInfo(json); });
        if (then) then();
    });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the scheduler owns the closure

void LoadManager::loadFightModelListAsyncForWait(const std::vector<FightModel>& list, Done onDone,
                                                 const Progress& onProgress) {
    const auto count = static_cast<double>(list.size());
    // Shared by the closures, which run long after this method has returned. It counts the known
    // models that are still to be built.
    const auto fightModelCount = std::make_shared<std::size_t>(0);
    const auto finishIfLast = [this, fightModelCount, onDone = std::move(onDone)] {
        if (*fightModelCount > 0 || !onDone) return;
        // Bound to this object and not to pendingWork_, so once it is scheduled clearAsyncCache()
        // no longer stops it.
        Scheduler::getInstance().scheduleOnce(weakly(this, onDone), kCompletionDelay);
    };

    for (const FightModel& model : list) {
        const std::optional<std::string> style = styleOf(model);
        if (!style) continue;
        ++*fightModelCount;
        const std::string file = figureFile(model.attr, *style);
        const auto build = [=] {
            // Built once and thrown away, so that a broken model shows up before the fight.
            if (const auto data = ArmatureCache::getInstance().find(*style)) engine::ArmatureNode{data};
            const auto left = static_cast<double>(--*fightModelCount);
            // The percentage is taken of the whole list, so unknown models count as done from the
            // start. With four models, one of them unknown, the reports are 50, 75 and 100.
            if (onProgress) onProgress((count - left) * 100 / count, file);
            finishIfLast();
        };
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the scheduler owns the closure
        loadArmatureLater(file, [this, build] { runLater(build); });
    }
    // Needed for a list that is empty or holds only unknown models, since no build would then call
    // it. Otherwise the counter is above 0 here and this call does nothing.
    finishIfLast();
}

void LoadManager::release(LoadType loadType, const std::string& loadName) {
    for (const auto& [kind, path] : filesOf(loadType, loadName)) {
        // Must come before the removal below, which asks hasPool() and would keep the file on
        // account of this very entry.
        removePool(kind, path, loadType, loadName);
        switch (kind) {
            case Kind::Json: removeArmature(path); break;
            case Kind::Plist: removePlist(path); break;
            case Kind::Image: removeImage(path); break;
        }
    }
    removeUnused();
}

void LoadManager::removeImage(const std::string& path) {
    if (hasPool(Kind::Image, path)) return;
    // Our own reference goes too, or the texture would stay in memory after leaving the cache.
    heldTextures_.erase(path);
    TextureCache::getInstance().removeTextureForKey(path);
}

void LoadManager::removePlist(const std::string& plist, const std::string& texture) {
    require(!isSharedSheet(plist), "共享资源被释放！！！");
    if (!hasPool(Kind::Plist, plist)) SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plist);
    // The picture is checked against its own pools, so it can go while the sheet stays, or stay
    // while the sheet goes.
    if (!texture.empty()) removeImage(texture);
}

void LoadManager::removeUnused() {
    needRemovedTexture_ = true;
    // The timer starts with the first request and then keeps repeating. Later requests just set
    // the flag, and a tick without one does nothing.
    if (removeTimer_) return;
    removeTimer_ = Scheduler::getInstance().schedule(
        [this](double) {
            if (std::exchange(needRemovedTexture_, false)) TextureCache::getInstance().removeUnusedTextures();
        },
        kRemovalInterval);
}

void LoadManager::showCacheInfo() const {
    trace("[resource] ---------------- TextureInfo -------------");
    trace("[resource] {}", TextureCache::getInstance().getCachedTextureInfo());
}

void LoadManager::recordOpenCached() {
    snapshot_ = cachedTextures();
}

void LoadManager::compareOpenCached(const std::string& winName) {
    require(snapshot_.has_value(), "compareOpenCached needs a snapshot");
    Scheduler::getInstance().scheduleOnce(weakly(this, [this, winName] { reportLeaks(winName); }),
                                          kLeakCheckDelay);
}

void LoadManager::reportLeaks(const std::string& winName) const {
    std::vector<std::string> left;
    // The lines carry no user count, so a texture that was there before does not look new because
    // its use has changed.
    for (const std::string& line : cachedTextures()) {
        const bool shared = line.find("image/share/SharedSource.png") != line.npos;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): compareOpenCached required it, and it stays
        if (!shared && !snapshot_->contains(line)) left.push_back(line);
    }
    if (left.empty()) return;
    trace("[resource] {}窗口没有释放的资源：", winName);
    for (const std::string& line : left)
        logLine(line);
}

void LoadManager::memory_deal() {
    const std::time_t now = DateTools::getTime();
    // Warnings at 100, 106 and 107 seconds are handled, ignored and handled. An ignored one does
    // not move lastWarning_, so a steady stream cannot put off the next clearing.
    if (now - lastWarning_ <= kWarningInterval) return;
    lastWarning_ = now;

    const MemoryStores& stores = MemoryStores::getInstance();
    stores.saveAction("memory_deal", "nei cun bao diao");
    // This just requests the sweep. It runs on a later tick, so it also catches textures that the
    // clearing below lets go.
    removeUnused();
    stores.clearUserPanels();
    stores.clearTombPanels();
    stores.clearOtherFormatData();
    stores.ClearDataExceptList(kKeptTables);
}

}  // namespace moonharbor::legacy
