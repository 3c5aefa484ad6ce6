/*
 * Announces the feature whose id is last in a shared list, and works through that list one pop-up
 * at a time. The constructor looks up the config row; init fills in the texts and, through
 * showFeature, adds the picture and a blink on the matching building. onReleased closes the
 * pop-up, drops its id and opens another on the same list while ids remain. If the tap hit the go
 * button, it also runs the row's link.
 */
#include "legacy/ui/NewFuncUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/utils/Decorations.h"
#include "core/utils/Format.h"
#include "core/utils/Widgets.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/item/ItemCmd.h"
#include "legacy/ports/GuideManager.h"
#include "legacy/ui/ScreenRegistry.h"

namespace moonharbor::legacy {

using namespace GuideDefine;

namespace {

constexpr GuideSteps kGuideSteps{{GUIDE_ARENA, 1},      {GUIDE_WEAPON, 1},      {GUIDE_TRIAL, 2},
                                 {GUIDE_EXPEDITION, 2}, {GUIDE_SECOND_BOSS, 2}, {GUIDE_PEAK, 2}};

/// The buildings on the main scene's second background.
constexpr std::string_view kOutskirts[] = {"boss", "expedition", "adverture", "arena", "abyss"};

constexpr float kPictureScale = 0.8f;

}  // namespace

// ids_ is declared before row_, so it already holds the list when row_ reads it. The pointer must
// not be null, but the list may be empty, which leaves row_ null.
NewFuncUI::NewFuncUI(Ids ids)
    : Control("res/common/NewFuncSkin", {"res/common/NewFunc.plist", "res/common/an.plist"}),
      ids_(std::move(ids)),
      row_(ids_->empty() ? nullptr : OpenLvConfig::find(ids_->back())) {}

void NewFuncUI::init() {
    GuideManager::getInstance().registerComponent(go_, kGuideSteps);
    child<Label>("desc").setString(row_ ? Common::format("恭喜！你开启了【%s】", row_->cname) : "");
    Common::setLabelCenter(child<Label>("desc2"));
    child<Label>("desc2").setString(row_ ? row_->desc : "");
    if (row_ && !row_->pic.empty()) showFeature();
    // Only a placeholder: showFeature has by now read its box to centre the real picture.
    child<DisplayObject>("pic").setVisible(false);
    addEventListener(Event::Released, &NewFuncUI::onReleased, this);
}

void NewFuncUI::showFeature() {
    // For "arena" the frame is "MainBg2.btn_arena.png" and the building is "bg2.MainBg2.arena". A
    // name that is not in kOutskirts gives "MainBg" and "bg1" instead.
    const bool outskirts = std::ranges::count(kOutskirts, row_->pic) > 0;
    const char* background = outskirts ? "MainBg2" : "MainBg";

    const std::string frameName = fmt::format("{}.btn_{}.png", background, row_->pic);
    if (const auto* frame = engine::SpriteFrameCache::getInstance().find(frameName)) {
        Sprite& picture = addChild(Sprite::createWithSpriteFrame("feature", *frame), -1);
        picture.touchEnabled = false;
        picture.setAnchorPoint(0.5f, 0.5f);
        picture.setPosition(child<DisplayObject>("pic").getBoundingBox().center());
        picture.setScale(kPictureScale);
    }

    const auto& stage = Stage::getInstance();
    if (!stage.isScene("main")) return;
    const std::string path = fmt::format("{}.{}.{}", outskirts ? "bg2" : "bg1", background, row_->pic);
    if (const auto* building = stage.currentScene().findChild<DisplayObject>(path)) {
        addArmatureFrame("res/common/effect/BuildBlink.json");
        // Held weakly, since it hangs on the building and may be gone when the pop-up is tapped.
        blink_ = Common::setBtnAnimation(building->node(), "BuildBlink", "1");
    }
}

void NewFuncUI::onReleased(const TouchRecord& record) {
    // Settled before the pop-up is removed, as the answer depends on its children.
    const bool go = getTouchedChild(record.p) == &go_;

    UIManager::getInstance().removeUI(*this);
    // With ids {3, 7} this pop-up showed 7; {3} is left, and the next one shows 3.
    if (!ids_->empty()) ids_->pop_back();
    if (!ids_->empty()) ScreenRegistry::getInstance().addUI(kPath, ids_);
    // After any other tap the blink stays on the building.
    if (!go) return;

    if (const auto blink = blink_.lock()) blink->removeFromParent();
    if (row_) ItemCmd::getInstance().run(row_->link);
    GuideManager::getInstance().removeMask(kGuideSteps);
}

void NewFuncUI::clear() {
    GuideManager::getInstance().unregisterComponent(kGuideSteps);
    Control::clear();
}

}  // namespace moonharbor::legacy
