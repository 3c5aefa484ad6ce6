// What wolves, seer, guard and witch do in the dark, and who is dead at dawn.
//
// A tie among the wolves is settled by lot. Guard and antidote together still save. The witch may use both
// potions in one night, and on herself. Whoever is both bitten and poisoned dies of the poison.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "devserver/game/Dice.h"
#include "devserver/game/Picks.h"

namespace moonharbor::devserver {

class Night {
public:
    struct Deaths {
        Player* bitten = nullptr;
        Player* poisoned = nullptr;
    };

    Night(Table& table, Dice& dice) : table_(table), dice_(dice) {}

    void fall();

    /// The wolves may change their minds until the phase ends; the seer's and the guard's picks are final.
    void onCGRoomActionWolfKill(const Player& wolf, const CGRoomActionWolfKill& pick);
    void onCGRoomActionSeer(const Player& seer, const CGRoomActionSeer& pick);
    void onCGRoomActionGuard(const Player& guard, const CGRoomActionGuard& pick);
    void recallActions(const Player& player) const;
    void concludeActions();

    void offerAntidote(const Player& player) const;
    void onCGRoomActionWitchAntidote(const Player& witch, const CGRoomActionWitchAntidote& answer);

    void offerPoison(const Player& player) const;
    void onCGRoomActionWitchPoison(const Player& witch, const CGRoomActionWitchPoison& pick);
    void concludePoison();

    /// Kills the night's victims.
    Deaths dawn();

    /// Repeats to a seer every verdict of the game so far.
    void recallInspections(const Player& seer) const;

    /// Puts right whom a guard's client masks as last night's ward. A ward is not repeated while he is
    /// choosing the next, because the client would announce it as tonight's.
    void recallWard(const Player& guard, bool isChoosing) const;

private:
    const Player* lastWardOf(const Player& guard) const;

    Table& table_;
    Dice& dice_;

    std::multimap<const Player*, const Player*> inspected_;
    std::map<const Player*, const Player*> lastWards_;  // by guard, of the last concluded actions
    bool hasAntidote_ = true;
    bool hasPoison_ = true;

    struct Tonight {
        Picks bites;
        Picks poison;
        std::map<const Player*, const Player*> guarded;
        std::set<const Player*> decided;  // seers and witches who have given their one answer
        Deaths victims;
        bool saved = false;
    } tonight_;
};

}  // namespace moonharbor::devserver
