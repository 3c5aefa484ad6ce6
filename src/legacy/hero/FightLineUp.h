// The player's side of a fight while it is put together: three fighters and an assist hero, in slots that
// count from 1. A slot may be closed by the team's level, or barred by the fight.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/hero/HeroRecord.h"

namespace moonharbor::legacy {

class FightLineUp {
public:
    static constexpr int kSlots = 4;
    static constexpr int kAssistSlot = 4;

    /// Slot 1 first; a slot is empty when its name is, or lies beyond the end.
    using Names = std::vector<std::string>;

    /// Every change is made in `names` itself.
    explicit FightLineUp(std::shared_ptr<Names> names = std::make_shared<Names>(),
                         std::vector<int> barred = {});

    /// Empty for an empty slot.
    std::string heroIn(int slot) const;
    std::optional<int> slotOf(std::string_view hero) const;
    int filledSlots() const;
    /// Of the heroes that the player owns, in slot order.
    std::vector<HeroRecord> records() const;
    /// Of the fighters; the assist hero does not count.
    int power() const;

    /// The team level that a slot is still waiting for.
    static std::optional<int> closedUntil(int slot);
    bool isBarred(int slot) const;
    bool isUsable(int slot) const { return !closedUntil(slot) && !isBarred(slot); }
    int usableSlots() const;
    /// Where the next hero goes.
    std::optional<int> nextSlot() const;

    void put(int slot, std::string hero);
    void swap(int a, int b);
    void remove(std::string_view hero);

private:
    std::shared_ptr<Names> names_;
    std::vector<int> barred_;
};

}  // namespace moonharbor::legacy
