/*
 * Keeps a line-up as a shared list of hero names and answers questions about its slots by testing
 * 1 to 4 in order. Names are resolved through the Hero service at each call, so records and power
 * follow the player's current heroes. The setters write whatever they are given; whether a slot is
 * open or barred is for the caller to ask first.
 */
#include "legacy/hero/FightLineUp.h"

#include <algorithm>
#include <array>

#include "engine/base/Contract.h"
#include "legacy/config/FightOpenLvConfig.h"
#include "legacy/hero/Hero.h"
#include "legacy/ports/PlayerFields.h"

namespace moonharbor::legacy {
namespace {

constexpr std::array<int, FightLineUp::kSlots> kEverySlot{1, 2, 3, 4};

int countSlots(auto holds) {
    return static_cast<int>(std::ranges::count_if(kEverySlot, holds));
}

std::optional<int> firstSlot(auto holds) {
    const auto found = std::ranges::find_if(kEverySlot, holds);
    return found == kEverySlot.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

FightLineUp::FightLineUp(std::shared_ptr<Names> names, std::vector<int> barred)
    : names_(std::move(names)), barred_(std::move(barred)) {
    require(names_ != nullptr, "a line-up needs a list of names");
}

std::string FightLineUp::heroIn(int slot) const {
    return slot <= std::ssize(*names_) ? names_->at(slot - 1) : "";
}

std::optional<int> FightLineUp::slotOf(std::string_view hero) const {
    // Without the empty check, an empty name would match the first empty slot.
    return firstSlot([&](int slot) { return !hero.empty() && heroIn(slot) == hero; });
}

int FightLineUp::filledSlots() const {
    return countSlots([this](int slot) { return !heroIn(slot).empty(); });
}

std::vector<HeroRecord> FightLineUp::records() const {
    std::vector<HeroRecord> heroes;
    for (const int slot : kEverySlot) {
        // A name that the player does not own is skipped, so the result can be shorter than
        // filledSlots.
        if (const HeroRecord* hero = Hero::getInstance().getHero(heroIn(slot))) heroes.push_back(*hero);
    }
    return heroes;
}

int FightLineUp::power() const {
    int sum = 0;
    // Stops before the assist slot, so only slots 1 to 3 add up.
    for (int slot = 1; slot < kAssistSlot; ++slot) {
        if (const HeroRecord* hero = Hero::getInstance().getHero(heroIn(slot))) sum += hero->getFight();
    }
    return sum;
}

std::optional<int> FightLineUp::closedUntil(int slot) {
    const std::optional<int> level = FightOpenLvConfig::openlv.at(slot - 1);
    // An absent level compares below any number, which leaves the slot open. A slot that needs
    // level 10 opens at exactly 10.
    return level > PlayerFields::getInstance().lv ? level : std::nullopt;
}

bool FightLineUp::isBarred(int slot) const {
    return std::ranges::find(barred_, slot) != barred_.end();
}

int FightLineUp::usableSlots() const {
    return countSlots([this](int slot) { return isUsable(slot); });
}

std::optional<int> FightLineUp::nextSlot() const {
    // The last of two or three heroes is steered to the assist slot.
    const int owned = Hero::getInstance().getHeroCount();
    // With 3 heroes owned, fighters is 2: slots 1 and 2 are offered, then 4, and slot 3 is passed
    // over. With 2 owned, slot 1 is followed by 4.
    const int fighters = owned == 2 || owned == 3 ? owned - 1 : kSlots;
    return firstSlot([&](int slot) {
        return heroIn(slot).empty() && isUsable(slot) && (slot <= fighters || slot == kAssistSlot);
    });
}

void FightLineUp::put(int slot, std::string hero) {
    // Growing the list fills the gap with empty names: slot 3 in an empty list leaves 1 and 2
    // empty.
    if (std::ssize(*names_) < slot) names_->resize(slot);
    names_->at(slot - 1) = std::move(hero);
}

void FightLineUp::swap(int a, int b) {
    // heroIn returns a copy, which must be taken before the first put overwrites slot a.
    std::string moved = heroIn(a);
    put(a, heroIn(b));
    put(b, std::move(moved));
}

void FightLineUp::remove(std::string_view hero) {
    if (const std::optional<int> slot = slotOf(hero)) put(*slot, "");
}

}  // namespace moonharbor::legacy
