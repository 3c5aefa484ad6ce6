/*
 * Turns an animation file in JSON into immutable armatures, and works out a bone's pose at a given
 * frame. ArmatureData::load keeps the sprite sheet loaded while it hands the records, one by one,
 * to a fresh ArmatureReader, which resolves names into frames, nested armatures and bone indices.
 * Bones are read before movements and skins, since both refer to them by index. Later, poseAt
 * starts from a bone's rest pose and replaces the channels that have keys.
 */
#include "engine/skeleton/ArmatureData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace moonharbor::engine {
namespace {

using Json = nlohmann::json;
using Data = ArmatureData;

// Must follow the order of Channel: the channel's number picks the name, for rest poses and keys
// alike.
constexpr std::array<const char*, Data::kChannelCount> kChannelNames{
    "x", "y", "rotation", "scaleX", "scaleY", "opacity", "display"};

Vec2 readPair(const Json& record, const char* key, Vec2 absent) {
    const auto [x, y] = record.value(key, std::array{absent.x, absent.y});
    return {x, y};
}

/// The armature's record, completed by the keys of the rig file that it names.
Json withRig(const Json& record) {
    if (!record.contains("rig")) return record;
    const std::string file = record["rig"];
    const std::optional<std::string> text = Files::getInstance().read(file);
    if (!text) fail("missing rig " + file);
    Json whole = Json::parse(*text);
    // Keys of the record win over those of the rig, and whole: a record with its own "bones"
    // replaces the rig's list instead of adding to it.
    whole.update(record);
    return whole;
}

/// Has a sheet loaded for as long as its frames are being looked up, and leaves the cache as it found it.
class BorrowedSheet {
public:
    explicit BorrowedSheet(const std::string& plist) {
        // A sheet that is loaded already stays with whoever loaded it: loaded_ does not take its
        // name, so the destructor does not remove it.
        if (plist.empty() || frames_.isLoaded(plist)) return;
        // The picture lies beside the sheet: "ui/hero.plist" goes with "ui/hero.png".
        frames_.addSpriteFramesWithFile(plist, plist.substr(0, plist.rfind('.')) + ".png");
        loaded_ = plist;
    }
    // A copy would remove the same sheet a second time.
    BorrowedSheet(const BorrowedSheet&) = delete;
    BorrowedSheet& operator=(const BorrowedSheet&) = delete;
    ~BorrowedSheet() { frames_.removeSpriteFramesFromFile(loaded_); }

private:
    SpriteFrameCache& frames_ = SpriteFrameCache::getInstance();
    std::string loaded_;
};

// Builds one armature from one record. The result is moved out at the end, so read can be called
// on a temporary but not on a named reader.
class ArmatureReader {
public:
    /// Only `earlier` armatures can be nested, so none can contain itself.
    explicit ArmatureReader(const std::vector<ArmatureDataPtr>& earlier) : earlier_(earlier) {}

    Data read(const Json& record) && {
        data_.name = record.at("name");
        framePrefix_ = record.value("framePrefix", "");
        const Vec2 size = readPair(record, "size", {});
        data_.size = {size.x, size.y};
        // Without an origin the bones start from the middle: a size of 200 by 100 gives (100, 50).
        data_.origin = readPair(record, "origin", size * 0.5f);
        data_.frameRate = record.value("frameRate", data_.frameRate);
        require(data_.frameRate > 0, "the frame rate must be positive");

        // A bone joins the list once it is read whole, so a parent can be looked up among the
        // earlier bones but not among later ones.
        for (const Json& bone : record.at("bones"))
            data_.bones.push_back(readBone(bone));
        for (const Json& movement : record.at("movements"))
            data_.movements.push_back(readMovement(movement));
        require(!data_.movements.empty(), "no movement in " + data_.name);
        for (const auto& [name, skin] : record.value("skins", Json::object_t{})) {
            for (const auto& [bone, displays] : skin.get<Json::object_t>()) {
                data_.skins[name][boneNamed(bone)] = readDisplays(displays);
            }
        }
        return std::move(data_);
    }

private:
    std::size_t boneNamed(const std::string& name) const {
        const std::optional<std::size_t> index = data_.findBone(name);
        if (!index) fail("unknown bone " + name);
        return *index;
    }

    // The first key present of "armature", "image" and "frame" decides what is shown, and the
    // others are ignored. The frame prefix applies to sheet frames alone: prefix "hero_" and frame
    // "arm" look up "hero_arm.png".
    Data::Display readDisplay(const Json& record) const {
        Data::Display display{.anchor = readPair(record, "anchor", {0.5f, 0.5f})};
        if (record.contains("armature")) {
            const std::string name = record["armature"];
            const auto found = std::ranges::find(earlier_, name, &Data::name);
            require(found != earlier_.end(), "unknown armature " + name);
            display.armature = *found;
        } else if (record.contains("image")) {
            const std::string path = record["image"];
            display.frame = SpriteFrame::whole(TextureCache::getInstance().addImage(path));
            require(display.frame.texture != nullptr, "missing picture " + path);
        } else {
            const std::string frame = record.at("frame");
            display.frame = SpriteFrameCache::getInstance().get(framePrefix_ + frame + ".png");
        }
        return display;
    }

    std::vector<Data::Display> readDisplays(const Json& records) const {
        std::vector<Data::Display> displays;
        for (const Json& record : records)
            displays.push_back(readDisplay(record));
        return displays;
    }

    Data::Bone readBone(const Json& record) const {
        Data::Bone bone{.name = record.at("name"), .zOrder = record.value("z", 0)};
        if (record.contains("parent")) bone.parent = boneNamed(record["parent"]);
        for (std::size_t channel = 0; channel < Data::kChannelCount; ++channel) {
            // A channel missing from the record keeps the default of Bone::rest, such as 1 for a
            // scale and 255 for opacity.
            bone.rest[channel] = record.value(kChannelNames[channel], bone.rest[channel]);
        }
        bone.displays = readDisplays(record.value("displays", Json::array()));
        return bone;
    }

    // Splits the keys by channel. Keys with x at frame 0, y at 5 and x at 10 give x two keys and y
    // one, so x blends from 0 straight to 10. A key's "smooth" goes to all the channels it sets.
    static Data::Track readTrack(const Json& keys) {
        Data::Track track;
        float previous = 0;
        for (const Json& key : keys) {
            const float frame = key.at("frame");
            // Equal frames are allowed, which makes a sudden jump. The first key is compared with
            // 0, so a negative frame is refused.
            require(frame >= std::exchange(previous, frame), "keys are out of order");
            for (std::size_t channel = 0; channel < Data::kChannelCount; ++channel) {
                if (const auto value = key.find(kChannelNames[channel]); value != key.end()) {
                    track[channel].push_back({frame, *value, key.value("smooth", false)});
                }
            }
        }
        return track;
    }

    Data::Movement readMovement(const Json& record) const {
        // There is a track for each bone, empty where the file gives no keys, so that poseAt can
        // index by bone without a check.
        Data::Movement movement{record.at("name"), record.at("frames"), record.value("loop", false),
                                record.value("transition", 0), std::vector<Data::Track>(data_.bones.size())};
        require(movement.frames > 0, "no frames in " + movement.name);
        for (const auto& [bone, keys] : record.value("tracks", Json::object_t{})) {
            movement.tracks[boneNamed(bone)] = readTrack(keys);
        }
        for (const Json& event : record.value("events", Json::array())) {
            movement.events.push_back({event.at("frame"), event.at("name")});
        }
        return movement;
    }

    const std::vector<ArmatureDataPtr>& earlier_;
    std::string framePrefix_;
    Data data_;
};

}  // namespace

std::vector<ArmatureDataPtr> ArmatureData::load(const std::string& file, std::optional<std::string> sheet) {
    const std::optional<std::string> text = Files::getInstance().read(file);
    if (!text) fail("missing animation: " + file);
    try {
        const Json document = Json::parse(*text);
        // Must outlive the loop below, as the displays look up their frames in the sheet by name.
        const BorrowedSheet borrowed(sheet ? *sheet : document.value("sheet", ""));
        std::vector<ArmatureDataPtr> armatures;
        for (const Json& record : document.at("armatures")) {
            // The reader refers to the very list being filled; it is done with it before push_back
            // can move the elements.
            armatures.push_back(
                std::make_shared<const Data>(ArmatureReader(armatures).read(withRig(record))));
        }
        require(!armatures.empty(), "no armature");
        return armatures;
    } catch (const std::exception& error) {
        // Errors from a rig, a picture or a bone arrive here too, and leave with the animation
        // file's name in front.
        fail("malformed animation " + file + ": " + error.what());
    }
}

Vec2 ArmatureData::originAnchor() const {
    // An origin of (50, 25) in a size of 200 by 100 gives (0.25, 0.25). An empty size must not be
    // divided by.
    return size.width > 0 && size.height > 0 ? Vec2{origin.x / size.width, origin.y / size.height} : Vec2{};
}

std::optional<std::size_t> ArmatureData::findBone(const std::string& boneName) const {
    // The first bone wins when two share a name.
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

ArmatureData::Pose ArmatureData::poseAt(const Movement& movement, std::size_t bone, float frame) const {
    Pose pose = bones[bone].rest;
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        const std::vector<Key>& keys = movement.tracks[bone][channel];
        if (keys.empty()) continue;
        // The first key later than the frame. Of several keys on the frame itself, the last one
        // therefore applies.
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        const Key& key = next == keys.begin() ? *next : next[-1];
        pose[channel] = key.value;
        // Before the first key its value holds, and after the last key that one's. The display is
        // an index, so it stays at the key's value until the next key.
        if (next == keys.begin() || next == keys.end() || channel == kDisplay) continue;
        // The next key lies strictly after the frame and this one does not, so the divisor is
        // above zero. Between 0 at frame 10 and 100 at frame 20, frame 12.5 has share 0.25: 25
        // when linear, about 15.6 when smooth.
        const float share = (frame - key.frame) / (next->frame - key.frame);
        pose[channel] =
            std::lerp(key.value, next->value, key.smooth ? share * share * (3 - 2 * share) : share);
    }
    return pose;
}

}  // namespace moonharbor::engine
