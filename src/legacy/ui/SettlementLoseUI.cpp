/*
 * Fills the defeat page and leads from it back to the main scene. init hides the buttons other
 * than "sure", then shows and lays out the ways configured for the team's level. A click on a way
 * replaces the scene and, once the new one raises InitEnd, runs the way's commands in order until
 * one returns true. openFeature runs a single command, and changes the scene only if the main
 * scene is not the current one.
 */
#include "legacy/ui/SettlementLoseUI.h"

#include "core/base/Stage.h"
#include "core/ui/Button.h"
#include "core/utils/Decorations.h"
#include "engine/action/Actions.h"
#include "legacy/ports/PlayerFields.h"
#include "scene/MainScene.h"

namespace moonharbor::legacy {

namespace {

constexpr float kWayWidth = 90;
constexpr float kWayGap = 32;

/// The main scene after a battle: it raises "initEnd" on its first frame.
class HomecomingScene : public MainScene {
    void start() override {
        MainScene::start();
        // Deferred instead of raised at once, because enterMainScene adds its listener only after
        // replaceScene has returned.
        runAction(engine::actions::call(weakly(this, [this] { dispatchEvent(Event::InitEnd); })));
    }
};

/// Clears the battle with its pages, so `then` must not refer to them.
void enterMainScene(std::function<void()> then) {
    const auto scene = make<HomecomingScene>();
    Stage::getInstance().replaceScene(scene);
    scene->addEventListener(Event::InitEnd, std::move(then));
}

// An int in front is a place in the formation, counted from 1. With the formation {"a", "b"}, 2
// becomes "b", while 0 or 3 becomes an empty text. Other arguments pass unchanged.
ItemCmd::Args withHeroName(ItemCmd::Args args, const Formation& formation) {
    if (const int* place = args.empty() ? nullptr : std::get_if<int>(&args.front())) {
        args.front() = *place >= 1 && *place <= std::ssize(formation) ? formation[*place - 1] : "";
    }
    return args;
}

}  // namespace

SettlementLoseUI::SettlementLoseUI() : SettlementPage("res/common/SettlementLose", {29, 10, 10}) {}

void SettlementLoseUI::init() {
    if (auto* scenery = Common::addBg(backdrop(), "res/common/losescene.jpg")) {
        scenery->reorder(0);
        scenery->setParentCenter();
    }

    auto& sure = child<Button>("sure");
    sure.addEventListener(Event::Click, &SettlementLoseUI::onSure, this);
    for (auto* button : getChildrenByType<Button>()) {
        button->setVisible(button == &sure);
    }
    const auto* row = SettlementConfig::forLevel(PlayerFields::getInstance().lv);
    if (row) layOutWays(row->way);
}

void SettlementLoseUI::layOutWays(const std::vector<SettlementConfig::Way>& ways) {
    // The last button has no gap after it. Three ways span 3 * 122 - 32 = 334, so on a page 960
    // wide the first starts at 313.
    const float span = ways.size() * (kWayWidth + kWayGap) - kWayGap;
    float x = (getContentSize().width - span) / 2;
    for (const auto& way : ways) {
        auto& button = child<Button>(way.button);
        button.setPositionX(x);
        button.setVisible(true);
        // The way is captured by reference, so the config row has to outlive the page.
        button.addEventListener(
            Event::Click, [this, &way] { runWay(way); }, this);
        x += kWayWidth + kWayGap;
    }
}

void SettlementLoseUI::runWay(const SettlementConfig::Way& way) {
    enterMainScene([commands = way.clientCmd, formation = formation_] {
        for (const auto& command : commands) {
            if (ItemCmd::getInstance().run(command.name, withHeroName(command.args, formation))) return;
        }
    });
}

void SettlementLoseUI::openFeature(std::string command) {
    // Owns its command and does not refer to the page, since it runs after the page has closed.
    const auto open = [command = std::move(command)] { ItemCmd::getInstance().run(command); };
    close();
    if (Stage::getInstance().isScene("main")) return open();
    enterMainScene(open);
}

void SettlementLoseUI::onSure() {
    close();
    // The function is taken out of the member before it is called, so a second click finds nothing
    // to run.
    if (const auto closed = std::exchange(closeFun_, {})) closed();
}

}  // namespace moonharbor::legacy
