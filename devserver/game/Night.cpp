/*
 * Collects the night's picks phase by phase and turns them into deaths at dawn. fall clears what
 * belongs to one night, concludeActions settles the bite before the witch is asked about it, and
 * concludePoison settles the poison. Nobody dies before dawn, which weighs bite, ward, antidote
 * and poison together. Potions, verdicts and last wards live outside tonight_ and carry over from
 * night to night.
 */
#include "devserver/game/Night.h"

#include <algorithm>

namespace moonharbor::devserver {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kNoAction = 2;

}  // namespace

void Night::fall() {
    tonight_ = {};
}

void Night::onCGRoomActionWolfKill(const Player& wolf, const CGRoomActionWolfKill& pick) {
    Player* target = table_.findInPlay(pick.id);
    // Op is checked by apply, so the other wolves hear only of picks that really changed
    // something.
    if (wolf.playsAs(CARD_TYPE::Wolf) && target && tonight_.bites.apply(wolf, *target, pick.op)) {
        table_.tellLiving(CARD_TYPE::Wolf, GCRoomActionWolfKill{wolf.id, target->id, pick.op});
    }
}

void Night::onCGRoomActionSeer(const Player& seer, const CGRoomActionSeer& pick) {
    const Player* target = table_.findInPlay(pick.id);
    if (!seer.playsAs(CARD_TYPE::Seer) || pick.op != 1 || !target || target == &seer) return;
    // Marked only after the pick has passed the tests above, so a pick that is turned down does
    // not cost the seer the night's verdict.
    if (!tonight_.decided.insert(&seer).second) return;

    inspected_.emplace(&seer, target);
    table_.tell(seer, GCRoomActionSeerRet{kDone, target->id, target->card});
}

void Night::onCGRoomActionGuard(const Player& guard, const CGRoomActionGuard& pick) {
    // A refusal would make the client forget the protection that it has been granted.
    if (!guard.playsAs(CARD_TYPE::Guard) || pick.op != 1 || tonight_.guarded.contains(&guard)) return;

    const Player* target = table_.findInPlay(pick.id);
    // The same player cannot be guarded on two nights running. After guarding seat 4, a guard who
    // asks for 4 again is refused but not recorded, and may still choose seat 5.
    const bool allowed = target && lastWardOf(guard) != target;
    if (allowed) tonight_.guarded[&guard] = target;
    table_.tell(guard, GCRoomActionGuardRet{allowed ? kDone : kRefused, pick.id});
}

void Night::recallActions(const Player& player) const {
    if (player.playsAs(CARD_TYPE::Wolf)) {
        for (const auto [wolf, target] : tonight_.bites.standing()) {
            table_.tell(player, GCRoomActionWolfKill{wolf->id, target->id, 1});
        }
    }
    if (const auto guarded = tonight_.guarded.find(&player); guarded != tonight_.guarded.end()) {
        table_.tell(player, GCRoomActionGuardRet{kDone, guarded->second->id});
    }
}

void Night::concludeActions() {
    // The whole map is replaced, so a guard who skips a night may return to the earlier ward. The
    // picks also stay in tonight_, where dawn needs them.
    lastWards_ = tonight_.guarded;
    if (const auto leaders = tonight_.bites.leaders(); !leaders.empty())
        tonight_.victims.bitten = dice_.pick(leaders);
    // Sent without a victim too, so the wolves learn that the night's bite came to nothing.
    table_.tellLiving(CARD_TYPE::Wolf, GCRoomActionWolfKillRet{idOf(tonight_.victims.bitten)});

    for (const Player& player : table_.players()) {
        if (player.playsAs(CARD_TYPE::Seer) && !tonight_.decided.contains(&player)) {
            table_.tell(player, GCRoomActionSeerRet{kNoAction});
        }
        if (player.playsAs(CARD_TYPE::Guard) && !tonight_.guarded.contains(&player)) {
            table_.tell(player, GCRoomActionGuardRet{kNoAction});
        }
    }
}

void Night::offerAntidote(const Player& player) const {
    if (player.playsAs(CARD_TYPE::Witch) && !tonight_.decided.contains(&player)) {
        table_.tell(player, GCRoomActionWitchAntidote{idOf(tonight_.victims.bitten), hasAntidote_});
    }
}

void Night::onCGRoomActionWitchAntidote(const Player& witch, const CGRoomActionWitchAntidote& answer) {
    // The first answer counts, whatever it is. Asking for an antidote that cannot be used spends
    // the night's answer as well.
    if (!witch.playsAs(CARD_TYPE::Witch) || !tonight_.decided.insert(&witch).second) return;

    const bool wants = answer.op == 1;
    const bool saves = wants && hasAntidote_ && tonight_.victims.bitten;
    tonight_.saved |= saves;
    hasAntidote_ &= !saves;
    // Declining gives false on both sides and so counts as done. Only a wish that could not be
    // granted is refused.
    table_.tell(witch, GCRoomActionWitchAntidoteRet{saves == wants ? kDone : kRefused});
}

void Night::offerPoison(const Player& player) const {
    if (player.playsAs(CARD_TYPE::Witch)) table_.tell(player, GCRoomActionWitchPoison{hasPoison_});
}

void Night::onCGRoomActionWitchPoison(const Player& witch, const CGRoomActionWitchPoison& pick) {
    Player* target = table_.findInPlay(pick.id);
    // The potion is not used up yet, so the witch can change or withdraw her target until the
    // phase concludes.
    if (witch.playsAs(CARD_TYPE::Witch) && hasPoison_ && target)
        tonight_.poison.apply(witch, *target, pick.op);
}

void Night::concludePoison() {
    const auto leaders = tonight_.poison.leaders();
    // Without a standing pick the potion is kept for a later night, also when the chosen target
    // has left the seat.
    if (leaders.empty()) return;

    hasPoison_ = false;
    tonight_.victims.poisoned = leaders.front();
    table_.tellLiving(CARD_TYPE::Witch, GCRoomActionWitchPoisonRet{kDone, leaders.front()->id});
}

Night::Deaths Night::dawn() {
    auto [bitten, poisoned] = tonight_.victims;
    const bool guarded =
        std::ranges::any_of(tonight_.guarded, [target = bitten](auto pair) { return pair.second == target; });
    // Ward and antidote stop only the bite, never the poison. A player who is both bitten and
    // poisoned is kept as poisoned alone, which also means that a hunter who dies this way gets no
    // shot. Whoever is out of play by now is not killed again.
    if (bitten && (guarded || tonight_.saved || bitten == poisoned || !bitten->isInPlay())) bitten = nullptr;
    if (poisoned && !poisoned->isInPlay()) poisoned = nullptr;

    if (bitten) table_.kill(*bitten, DEAD_TYPE::WolfKill);
    if (poisoned) table_.kill(*poisoned, DEAD_TYPE::WitchPoison);
    return {bitten, poisoned};
}

void Night::recallWard(const Player& guard, bool isChoosing) const {
    if (!guard.playsAs(CARD_TYPE::Guard)) return;
    // Without a last ward the client is told of no action, even while the guard is choosing, since
    // that names nobody as tonight's ward.
    if (const Player* ward = lastWardOf(guard); !ward) {
        table_.tell(guard, GCRoomActionGuardRet{kNoAction});
    } else if (!isChoosing) {
        table_.tell(guard, GCRoomActionGuardRet{kDone, ward->id});
    }
}

const Player* Night::lastWardOf(const Player& guard) const {
    const auto found = lastWards_.find(&guard);
    return found == lastWards_.end() ? nullptr : found->second;
}

void Night::recallInspections(const Player& seer) const {
    // Entries with the same key keep their order of insertion, so the verdicts are repeated in the
    // order they were given.
    for (const auto& [by, target] : inspected_) {
        if (by == &seer) table_.tell(seer, GCRoomActionSeerRet{kDone, target->id, target->card});
    }
}

}  // namespace moonharbor::devserver
