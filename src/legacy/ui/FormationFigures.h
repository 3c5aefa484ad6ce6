// The animated heroes in the slots of a formation screen, loaded in the background one at a time. Keys 1 to 4
// are the player's slots, and 11 to 14 the opponent's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/base/Control.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/managers/AsyncLoader.h"

namespace moonharbor::legacy {

class FormationFigures {
public:
    static constexpr int kEnemyKeys = 10;

    /// The hero that a slot holds now; empty for none.
    using HeroAt = std::function<std::string(int key)>;

    /// A member of `screen`.
    FormationFigures(Control& screen, HeroAt heroAt) : screen_(screen), heroAt_(std::move(heroAt)) {}

    /// Works through the waiting slots from the next frame on.
    void start();
    void play(int key) { queue_.insert(key); }
    /// Takes the figure out, at once or when the slot's load under way has finished.
    void stop(int key);
    /// Unloads every hero's file, unless a control owns it.
    void unloadAll() { loader_->removeAllArmatureFileInfo(); }

    /// Null while the slot shows nobody.
    const engine::ArmatureNode* figure(int key) const;

private:
    using ArmaturePtr = std::shared_ptr<engine::ArmatureNode>;

    struct Load {
        int key = 0;
        std::string hero;
    };

    static bool isOwn(int key) { return key < kEnemyKeys; }
    Control& slot(int key) const;
    void showSign(int key, bool shown);

    void loadNext();
    void playArrival(int key);
    void onLoaded(bool loaded);
    void addFigure(int key, const std::string& hero);
    void removeFigure(int key);
    void unloadIfUnused(const std::string& hero);

    Control& screen_;
    HeroAt heroAt_;
    std::shared_ptr<AsyncLoader> loader_ = std::make_shared<AsyncLoader>();
    std::set<int> queue_;
    std::optional<Load> loading_;
    std::map<int, ArmaturePtr> figures_;
    std::map<int, ArmaturePtr> arrivals_;  // the burst of light on an own slot
};

}  // namespace moonharbor::legacy
