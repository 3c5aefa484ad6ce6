// The armatures of the loaded animation files, by name. Removing a file only forgets it: nodes that play
// its armatures keep them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Service.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/ArmatureData.h"

namespace moonharbor::engine {

class ArmatureCache : public Service<ArmatureCache> {
public:
    /// Does nothing for a file that is loaded; throws with the name of a missing or malformed one.
    void addArmatureFileInfo(const std::string& file);

    /// Loads on a later frame, unless the answered timer is unscheduled first. A failure goes to the error
    /// handler, and `onDone` is told whether the file is now loaded.
    Scheduler::Id addArmatureFileInfoAsync(const std::string& file, std::function<void(bool)> onDone);

    void removeArmatureFileInfo(const std::string& file) { files_.erase(file); }
    bool isLoaded(const std::string& file) const { return files_.contains(file); }

    ArmatureDataPtr find(const std::string& name) const;

    /// Throws with the name when no loaded file has the armature.
    ArmatureDataPtr get(const std::string& name) const;

private:
    std::map<std::string, std::vector<ArmatureDataPtr>> files_;
};

}  // namespace moonharbor::engine
