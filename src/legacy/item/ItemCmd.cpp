/*
 * Maps command keys to actions and runs them by key. The constructor registers a command for each
 * listed feature that hands its screen path and the caller's arguments to the ScreenRegistry; run
 * then finds the command and calls it.
 */
#include "legacy/item/ItemCmd.h"

#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

namespace {

constexpr std::pair<const char*, std::string_view> kFeatures[] = {
    {"oTask", "src/modules/task/ui/TaskUI"},
    {"oShop", "src/modules/shop/ui/ShopUI"},
    {"oArena", "src/modules/arena/ui/ArenaUI"},
    {"oTrial", "src/modules/trial/ui/TrialUI"},
    {"oGuild", "src/modules/guild/ui/GuildUI"},
    {"oExpedition", "src/modules/expedition/ui/ExpeditionUI"},
    {"oBoss", "src/modules/boss/ui/BossUI"},
    {"oSecondBoss", "src/modules/boss/ui/AbyssUI"},
    {"oRecharge", "src/modules/shop/ui/FirstRechargeUI"},
    {"oGift", "src/modules/gift/ui/GiftUI"},
    {"oWeapon", "src/modules/weapon/ui/WeaponUI"},
    {"oGem", "src/modules/gem/ui/GemUI"},
    {"oPartner", "src/modules/partner/ui/PartnerUI"},
    {"oStrength", "src/modules/strength/ui/StrengthUI"},
    {"oTrain", "src/modules/train/ui/TrainUI"},
    {"oSkill", "src/modules/skill/ui/SkillHeroUI"},
    {"oHeroInfo", "src/modules/hero/ui/HeroInfoUI"},
    {"oHeroLvUp", "src/modules/hero/ui/HeroLvUpUI"},
};

}  // namespace

ItemCmd::ItemCmd() {
    // A command keeps only a view of its path, which is enough because the characters are string
    // literals.
    for (const auto& [key, path] : kFeatures) {
        set(key, [path = path](const Args& args) { ScreenRegistry::getInstance().replaceUI(path, args); });
    }
}

// False means that the key is unknown and nothing ran; true says only that the command was called,
// not what came of it.
bool ItemCmd::run(std::string_view key, const Args& args) const {
    const auto found = commands_.find(key);
    if (found == commands_.end()) return false;
    const Command command = found->second;  // it may replace itself
    command(args);
    return true;
}

}  // namespace moonharbor::legacy
