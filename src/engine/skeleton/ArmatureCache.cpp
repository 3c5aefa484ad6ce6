/*
 * Loads animation files into a map from file name to armatures, and finds an armature by searching
 * that map. The asynchronous load is the same load put off to a one-shot timer, not one on another
 * thread.
 */
#include "engine/skeleton/ArmatureCache.h"

#include "engine/scene/Director.h"

namespace moonharbor::engine {

void ArmatureCache::addArmatureFileInfo(const std::string& file) {
    // The load finishes before anything is stored, so one that throws leaves the map as it was.
    if (!isLoaded(file)) files_.emplace(file, ArmatureData::load(file));
}

Scheduler::Id ArmatureCache::addArmatureFileInfoAsync(const std::string& file,
                                                      std::function<void(bool)> onDone) {
    return Scheduler::getInstance().scheduleOnce([file, onDone = std::move(onDone)] {
        ArmatureCache& cache = getInstance();
        Director::getInstance().guard([&] { cache.addArmatureFileInfo(file); });
        if (onDone) onDone(cache.isLoaded(file));
    });
}

ArmatureDataPtr ArmatureCache::find(const std::string& name) const {
    // Files are searched in order of their names, so the first one wins when two hold an armature
    // of the same name.
    for (const auto& [file, armatures] : files_) {
        for (const ArmatureDataPtr& armature : armatures) {
            if (armature->name == name) return armature;
        }
    }
    return nullptr;
}

ArmatureDataPtr ArmatureCache::get(const std::string& name) const {
    ArmatureDataPtr armature = find(name);
    require(armature != nullptr, "missing armature: " + name);
    return armature;
}

}  // namespace moonharbor::engine
