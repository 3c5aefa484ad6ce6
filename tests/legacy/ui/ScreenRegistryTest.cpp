/*
 * Checks that screens open by path, by class or by command and end up as the one expected
 * instance. A path leads to a factory, a command leads to a path plus arguments, and the UI
 * manager holds what is current. Results are compared by pointer or by the name of the control
 * that shows.
 */
#include "core/utils/Widgets.h"
#include "legacy/ui/RuleUI.h"
#include "legacy/ui/ScreenRegistry.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using legacy::ItemCmd;
using ScreenRegistryTest = LegacyTest;

TEST_F(ScreenRegistryTest, TheCommonScreensOpenByPathAndAnUnknownPathLeavesThemBe) {
    for (const std::string path :
         {"src/ui/RuleUI", "src/ui/RuleScrollUI", "src/ui/WipeRewardUI", "src/ui/TeamTipsUI",
          "src/modules/friends/ui/FriendsUI", "src/modules/master/ui/SettingUI"}) {
        const auto* opened = game.screens.replaceUI(path);
        ASSERT_TRUE(opened) << path;
        // An unknown path yields null before anything is replaced, which is why the screen opened
        // just above must still be the current one.
        EXPECT_FALSE(game.screens.replaceUI("src/ui/Nowhere"));
        EXPECT_EQ(UIManager::getInstance().getCurrentUI(), opened);
    }
}

TEST_F(ScreenRegistryTest, AScreenOpenedByItsClassIsNotOpenedAgainByItsPath) {
    // Holding a share keeps the first screen allocated, so an equal pointer below means the same
    // object and not a new one at a reused address.
    const auto rules = share(open<legacy::RuleUI>());
    EXPECT_EQ(game.screens.addUI("src/ui/RuleUI"), rules.get());
}

TEST_F(ScreenRegistryTest, ACommandOpensItsFeatureWithItsArguments) {
    const std::string path = "src/modules/hero/ui/HeroLvUpUI";
    game.screens.addFactory<ItemCmd::Args>(path, [](const ItemCmd::Args& args) {
        return Common::createControl(std::get<std::string>(args.at(0)), 0, 0);
    });
    // The same path now has a factory with arguments and one without. The command passes {"Reed"},
    // so the first must be picked; a control called "nobody" would reveal the wrong choice.
    game.screens.addFactory<>(path, [] { return Common::createControl("nobody", 0, 0); });

    EXPECT_FALSE(game.commands.run("oNothing"));
    EXPECT_TRUE(game.commands.run("oHeroLvUp", {"Reed"}));
    EXPECT_TRUE(shown("Reed"));

    // Closing a screen rebuilds the one that it covered.
    UIManager::getInstance().removeUI(*game.screens.addUI("src/ui/RuleUI"));
    // The rebuilt screen must get its original arguments again, or "Reed" would be missing here.
    EXPECT_TRUE(shown("Reed"));
}

}  // namespace
}  // namespace moonharbor::test
