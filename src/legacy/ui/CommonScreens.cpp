/*
 * Enters the shared screen classes in the given registry, each under the path string by which it
 * is opened. The strings are the contract with the callers, so changing one here means changing
 * the code that opens that screen.
 */
#include "legacy/ui/CommonScreens.h"

#include "legacy/ui/HeroRec2UI.h"
#include "legacy/ui/HeroRecUI.h"
#include "legacy/ui/NewFuncUI.h"
#include "legacy/ui/RewardTips.h"
#include "legacy/ui/RuleScrollUI.h"
#include "legacy/ui/RuleUI.h"
#include "legacy/ui/ScreenRegistry.h"
#include "legacy/ui/TeamTipsUI.h"
#include "legacy/ui/WipeRewardUI.h"

namespace moonharbor::legacy {

void registerCommonScreens(ScreenRegistry& registry) {
    registry.add<HeroRecUI>("src/ui/HeroRecUI");
    registry.add<HeroRec2UI>("src/ui/HeroRec2UI");
    // The path is the class's own constant, so code that uses the constant follows a change to it.
    registry.add<NewFuncUI, NewFuncUI::Ids>(NewFuncUI::kPath);
    registry.add<RuleUI>("src/ui/RuleUI");
    registry.add<RuleScrollUI>("src/ui/RuleScrollUI");
    registry.add<RewardTips, RewardGroup>("src/ui/RewardTips");
    registry.add<WipeRewardUI>("src/ui/WipeRewardUI");
    registry.add<TeamTipsUI>("src/ui/TeamTipsUI");
}

}  // namespace moonharbor::legacy
