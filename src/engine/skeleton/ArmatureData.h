// A skeletal animation as its file describes it; docs/animation.md gives the format.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace moonharbor::engine {

struct ArmatureData;
using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

struct ArmatureData {
    /// What can be animated on a bone. Display is the index of the picture shown; it is never blended.
    enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kDisplay, kChannelCount };
    using Pose = std::array<float, kChannelCount>;

    /// A picture, or another armature playing its first movement.
    struct Display {
        SpriteFrame frame;
        ArmatureDataPtr armature;
        Vec2 anchor;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // an earlier bone
        int zOrder = 0;
        Pose rest{0, 0, 0, 1, 1, 255, 0};
        std::vector<Display> displays;
    };

    struct Key {
        float frame = 0;
        float value = 0;
        bool smooth = false;  // eases in and out on the way to the next key
    };

    /// One bone's keys per channel, in order of time.
    using Track = std::array<std::vector<Key>, kChannelCount>;

    struct Event {
        float frame = 0;
        std::string name;
    };

    struct Movement {
        std::string name;
        int frames = 1;
        bool loop = false;
        int transition = 0;         // frames
        std::vector<Track> tracks;  // one per bone
        std::vector<Event> events;
    };

    /// The displays that replace those of some bones, by bone index.
    using Skin = std::map<std::size_t, std::vector<Display>>;

    /// Every armature of a file; at least one. `sheet` replaces the sheet that the file names. Throws with
    /// the file's name when it is missing or malformed.
    static std::vector<ArmatureDataPtr> load(const std::string& file, std::optional<std::string> sheet = {});

    /// The anchor point that lies on the bones' origin.
    Vec2 originAnchor() const;
    std::optional<std::size_t> findBone(const std::string& boneName) const;
    Pose poseAt(const Movement& movement, std::size_t bone, float frame) const;

    std::string name;
    Size size;
    Vec2 origin;  // of the bones, from the bottom-left of `size`
    double frameRate = 30;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    std::map<std::string, Skin> skins;
};

}  // namespace moonharbor::engine
