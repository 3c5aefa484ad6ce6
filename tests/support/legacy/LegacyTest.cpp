/*
 * Sets up what tests of the earlier game's screens start from. The player, heroes and items are
 * filled in first, then listeners begin to copy guide events into guideLog, and only then does the
 * client log in. A test goes on from the lobby, or swaps it for the bare scene of
 * showEmptyScene().
 */
#include "support/legacy/LegacyTest.h"

#include "core/utils/Widgets.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::test {

using namespace legacy;
using namespace GuideDefine;

LegacyTest::LegacyTest() {
    game.player.lv = 30;
    game.player.exp = 7200;
    game.player.bodyId = 3;
    game.player.flowerCount = 12;
    game.player.skillRage = 40;
    game.player.skillAssist = 25;

    // Levels fall from 30 to 1 down this list, but quality does not: Fang has 3 and stands behind
    // Flint and Hazel with 2. Sorting by quality first would therefore give another order.
    game.hero.setHero({.name = "Stella", .quality = 5, .lv = 30, .exp = 8000});
    game.hero.setHero({.name = "Reed", .quality = 4, .lv = 28, .exp = 3000});
    game.hero.setHero({.name = "Bram", .quality = 3, .lv = 25, .exp = 5000});
    game.hero.setHero({.name = "Flint", .quality = 2, .lv = 18, .exp = 900});
    game.hero.setHero({.name = "Hazel", .quality = 2, .lv = 10, .exp = 1200});
    game.hero.setHero({.name = "Fang", .quality = 3, .lv = 1});
    for (const auto& [id, count] : {std::pair{1001, 12}, {1004, 30}, {1005, 3}, {2007, 10}, {2008, 18}}) {
        game.bag.setItemNum(id, count);
    }

    // Listening starts before logIn(), so registrations made during the login are logged too. Each
    // one adds to both lists, which keeps the same index for the record and its step.
    game.guide.addEventListener(GUIDE_REGISTER_COMPONENT, [this](const GuideRegistration& record) {
        guideLog.registrations.push_back(record);
        guideLog.registered.push_back(record.at);
    });
    game.guide.addEventListener(GUIDE_UNREGISTER_COMPONENT,
                                [this](const GuideStep& at) { guideLog.unregistered.push_back(at); });
    game.guide.addEventListener(GUIDE_REMOVE_MASK,
                                [this](const GuideStep& at) { guideLog.masksRemoved.push_back(at); });
    game.guide.addEventListener(GUIDE_REGISTER_SUB_COMPONENT, [this] { ++guideLog.subComponents; });

    logIn();
    // Drops the packets of the login, so that a test finds only what the client sends later.
    peer.clear();
}

Control& LegacyTest::showEmptyScene(std::string name) {
    const auto empty = make<Scene>(std::move(name));
    // The backdrop is optional: when the picture cannot be loaded, the scene goes on without it.
    if (const auto harbour = engine::SpriteNode::fromFile("res/map/bg016.jpg")) {
        harbour->setPosition({stage().width() / 2, stage().height() / 2});
        empty->node().addChild(harbour);
    }
    auto& root = empty->setUI(Common::createControl("Host", stage().designSize().width, stage().height()));
    root.setWinCenter();
    stage().replaceScene(empty);
    // The new scene gets one frame before the caller sees its root. The root is a plain reference,
    // to be used only while that scene lives.
    stepFrame();
    return root;
}

void LegacyTest::settle() {
    step(0.5);
}

}  // namespace moonharbor::test
