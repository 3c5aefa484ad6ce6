// The frames of the loaded sprite sheets, by name ("Room_bg.png").
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/SpriteFrame.h"

namespace moonharbor::engine {

class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// Does nothing for a sheet that is loaded; throws with the name of a missing or malformed file.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& png);
    void removeSpriteFramesFromFile(const std::string& plist);
    bool isLoaded(const std::string& plist) const;

    /// Valid until the frame's sheet is removed. Of sheets that share a name, the first loaded answers.
    const SpriteFrame* find(const std::string& name) const;

    /// Throws with the name when no loaded sheet has the frame.
    const SpriteFrame& get(const std::string& name) const;

private:
    struct Sheet {
        std::string plist;
        std::unordered_map<std::string, SpriteFrame> frames;
    };

    std::vector<Sheet> sheets_;
};

}  // namespace moonharbor::engine
