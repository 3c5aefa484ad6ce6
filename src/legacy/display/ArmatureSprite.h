// A skeletal animation with the controls that effects need, and the ways to load an effect into a pool and
// put it on screen in one step.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/skeleton/ArmatureNode.h"
#include "legacy/managers/ResourcePools.h"

namespace moonharbor::legacy {

class ArmatureSprite;
using ArmatureSpritePtr = std::shared_ptr<ArmatureSprite>;

/// A movement's index, from 0, or its name.
using MovementId = std::variant<int, std::string>;

/// For a transition or a loop value: whatever the animation's data says.
inline constexpr int kFromData = -1;

struct EffectPlacement {
    engine::Node* parent = nullptr;
    Vec2 position;
    std::function<void(ArmatureSprite&)> complete;
    int depth = 0;
    int times = kFromData;  // 0 plays once, more repeats
    MovementId startTarget = 0;
    int startDuration = kFromData;
    ResourcePools::LoadType loadType = ResourcePools::WINDOW;
};

class ArmatureSprite : public engine::ArmatureNode {
public:
    using ArmatureNode::ArmatureNode;

    std::string json;  // the animation's file, when its creator says

    /// Null when the model is not loaded.
    static ArmatureSpritePtr create(const std::string& modelName, std::optional<MovementId> startTarget = {},
                                    int startDuration = kFromData, int loopTimes = kFromData);

    /// Null when the effect cannot be made. A debug build shows a stand-by effect for a missing file.
    static ArmatureSpritePtr addArmature(std::string path, std::string name, const std::string& winName,
                                         const EffectPlacement& placement);
    // These find the effect in a folder of its own name under `prePath`, which ends with "/".
    static ArmatureSpritePtr addArmatureEx(const std::string& prePath, const std::string& name,
                                           const std::string& winName, const EffectPlacement& placement);
    static ArmatureSpritePtr addArmatureOnce(const std::string& prePath, const std::string& name,
                                             const std::string& winName, EffectPlacement placement);
    static ArmatureSpritePtr addArmatureScene(const std::string& prePath, const std::string& name,
                                              const std::string& sceneName, EffectPlacement placement);

    /// A picture that plays the frames 1 to `totalFrame` forward and back, once; `url` has one "%d". With
    /// `loop` it ends as empty as it began.
    static engine::NodePtr getFrameActionsForFile(int totalFrame, const std::string& url, double rate = 0.2,
                                                  bool loop = true);
    static engine::NodePtr getFrameActionsForFrame(int totalFrame, const std::string& url, double rate = 0.2,
                                                   bool loop = true);

    static std::string_view getUIType() { return "Armature"; }
    int getCurrentFrames() const { return getTotalFrames(); }
    int getCurrentFrameIndex() const { return getCurrentFrame(); }
    /// Frames a second.
    int getFrameRate() const { return static_cast<int>(getData().frameRate); }
    int getCurrentRate() const { return getFrameRate(); }

    void chnAction(const MovementId& target, int duration = kFromData, int loop = kFromData);
    using ArmatureNode::play;
    void play() { resume(); }
    void stop() { pause(); }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame) { gotoAndPause(frame); }

    /// Runs at the end of a movement and of each of its loops. An empty callback changes nothing.
    void onPlayComplete(std::function<void(ArmatureSprite&)> callback);

    /// Anchors the animation at this point of its box.
    void setOffset(float px, float py);

    void addGrow();
    void removeGrow();

    /// `callback` runs only if the animation still had a parent by then.
    void removeNextFrame(std::function<void()> callback = {});
    void removeArmature();
};

}  // namespace moonharbor::legacy
