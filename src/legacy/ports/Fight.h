// What screens need of a fight. The fighting itself belongs to whoever hosts the game: it steers the scene,
// and raises "initEnd", "fightEnd" and "fightDie" on it.
#pragma once

#include <optional>
#include <vector>

#include "core/base/Scene.h"
#include "legacy/hero/HeroRecord.h"
#include "legacy/item/ItemCmd.h"

namespace moonharbor::legacy {

namespace Ai {
enum State { AI_STATE_NONE, AI_STATE_HIT };  // nobody acts; fighting
}

struct FightControl {
    std::vector<HeroRecord> AHeroes;  // the player's
    std::vector<HeroRecord> BHeroes;
};

class FightScene : public Scene {
public:
    explicit FightScene(FightControl sides, std::optional<int> type = {}, ItemCmd::Args arguments = {})
        : Scene("fight"), control(std::move(sides)), fightType(type), args(std::move(arguments)) {}

    const FightControl control;
    const std::optional<int> fightType;
    const ItemCmd::Args args;

    Ai::State getAiState() const { return aiState_; }
    void changeAiState(Ai::State state) { aiState_ = state; }

private:
    Ai::State aiState_ = Ai::AI_STATE_HIT;
};

/// A second base for a fight's root screen.
class FightCountdown {
public:
    virtual void stopCD() = 0;
    virtual void startCD() = 0;

protected:
    ~FightCountdown() = default;
};

}  // namespace moonharbor::legacy
