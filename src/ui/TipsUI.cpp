/*
 * Builds message dialogs with either a yes and a no button or a single confirm button. Some go
 * into the current scene's UI, the top ones straight into the scene at a high z-order; both kinds
 * pass through showIn(), which replaces a dialog of the same name. showMessage() fits the text and
 * enlarges the panel if it must. A pressed button leads to answer(), which dispatches the choice
 * as Event::Confirm and removes the dialog, so callers add their listener to the reference they
 * get back.
 */
#include "ui/TipsUI.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "core/ui/Image9.h"
#include "core/ui/InBox.h"
#include "core/utils/Widgets.h"
#include "engine/text/ShownText.h"

namespace moonharbor {

namespace {

constexpr int kTopZOrder = 1001;

/// In design pixels: the band across the top of the panel's picture, the margins of the text within the
/// panel, and how far the panel may grow upward for a long message.
constexpr float kPanelBand = 95;
constexpr float kSideMargin = 48;
constexpr float kMargin = 24;
constexpr float kMostGrowth = 360;

}  // namespace

TipsUI::TipsUI() : Control("res/common/TipsSkin", {"res/common/Tips.plist"}) {}

void TipsUI::init() {
    child<Picture>("mask").setOpacity(102);
    for (const auto* hidden : {"mask", "cancel", "close"}) {
        child<DisplayObject>(hidden).setVisible(false);
    }
    confirm.marginCenter();

    // The message grows downward from the top of its box.
    const Skin& message = *txtneirong.getSkin();
    Common::setLabelCenter(txtneirong);
    txtneirong.setAnchorPoint(0, 1);
    // The y axis points up, so the top of a box at 200 with a height of 100 is at 300.
    txtneirong.setPositionY(message.y + message.height);
    txtneirong.marginCenter();

    const float bottom = Stage::getInstance().uiBottom();
    adjustTouchBox(0, bottom, 0, 2 * bottom);

    for (const auto& [button, kind] :
         {std::pair{"yes", Event::Confirm_yes}, std::pair{"no", Event::Confirm_no},
          std::pair{"confirm", Event::Confirm_known}, std::pair{"close", Event::Confirm_close}}) {
        // The lambda keeps its own copy of `kind`, as the loop's variable is gone by the time the
        // button is released.
        child<Button>(button).addEventListener(
            Event::Released, [this, kind = kind] { answer(kind); }, this);
    }
}

TipsUI& TipsUI::showTips(std::string_view content, const std::string& name) {
    // Without a name, both kinds of dialog are called "Tips" and replace each other. The name
    // "shop" gives "TipsUI_shop" here and "TipsUI_Confirm_shop" below, so those two can stand side
    // by side.
    return showInUI(name.empty() ? "Tips" : "TipsUI_" + name, content, Buttons::YesNo);
}

TipsUI& TipsUI::showTipsOnlyConfirm(std::string_view content, const std::string& name) {
    return showInUI(name.empty() ? "Tips" : "TipsUI_Confirm_" + name, content, Buttons::Confirm);
}

TipsUI& TipsUI::showTopTips(std::string_view content) {
    return showOnTop(content, Buttons::YesNo);
}

TipsUI& TipsUI::showTopTipsOnlyConfirm(std::string_view content) {
    return showOnTop(content, Buttons::Confirm);
}

TipsUI& TipsUI::showIn(Control& target, std::string dialogName, std::string_view content, Buttons buttons) {
    const auto dialog = make<TipsUI>();
    dialog->name = std::move(dialogName);
    dialog->showMessage(content);
    dialog->confirm.setVisible(buttons == Buttons::Confirm);
    dialog->yes_.setVisible(buttons == Buttons::YesNo);
    dialog->no_.setVisible(buttons == Buttons::YesNo);

    // Removes the earlier dialog of this name first, so repeated messages do not pile up.
    target.removeChildByName(dialog->name);
    return target.addChild(dialog);
}

TipsUI& TipsUI::showInUI(std::string dialogName, std::string_view content, Buttons buttons) {
    const auto& stage = Stage::getInstance();
    auto& dialog = showIn(stage.currentScene().getUI(), std::move(dialogName), content, buttons);
    dialog.marginCenter();
    dialog.setPositionY(stage.uiBottom());
    return dialog;
}

TipsUI& TipsUI::showOnTop(std::string_view content, Buttons buttons) {
    // The fixed name allows one top dialog per scene; a newer one takes its place.
    auto& dialog = showIn(Stage::getInstance().currentScene(), "TopTips", content, buttons);
    dialog.reorder(kTopZOrder);
    dialog.setParentCenter();
    return dialog;
}

void TipsUI::showMessage(std::string_view content) {
    const std::string text = engine::shownText(content, engine::kMessageBounds);
    txtneirong.setString(text);
    const Skin& box = *txtneirong.getSkin();
    // The lowest line that text may reach: a button at y 40 with a height of 60 gives 124.
    const float buttonsTop = yes_.getSkin()->y + yes_.getSkin()->height + kMargin;
    // Text that fits between that line and the top of its own box stays as init() placed it. For a
    // box at 200, 100 high, that is up to 176.
    if (txtneirong.getContentSize().height <= box.y + box.height - buttonsTop) return;

    // A message too long for its place takes the whole panel above the buttons, and the panel grows to hold
    // it.
    auto& panel = child<Image9>("tipBg");
    const Skin& panelBox = *panel.getSkin();
    // The room between the side margins, and from the buttons up to the band. A panel at y 0, 600
    // by 400, with the buttons' line at 124 leaves 504 by 157.
    const Size body{panelBox.width - 2 * kSideMargin,
                    panelBox.y + panelBox.height - kPanelBand - kMargin - buttonsTop};
    const float height = showInBox(txtneirong, text, {body.width, body.height + kMostGrowth});
    // With 157 of room, a text 257 high makes the panel grow by 100, and one 137 high leaves it as
    // it was.
    const float growth = std::max(0.f, height - body.height);
    panel.setContentSize({panelBox.width, panelBox.height + growth});
    auto& close = child<Button>("close");
    // The panel grows upward, so the button moves up by as much to keep its place at the top.
    close.setPositionY(close.getPositionY() + growth);
    txtneirong.marginCenter();
    // The label is anchored at its top, so this centres the text in the room: with 124, 157 of
    // room, no growth and a height of 137, the top lies at 271, which leaves 10 above and 10
    // below.
    txtneirong.setPositionY(buttonsTop + (body.height + growth + height) / 2);
}

void TipsUI::onWindowResized() {
    marginCenter();
}

void TipsUI::setBtnName(std::string_view yesCaption, std::string_view noCaption) {
    yes_.caption()->setString(yesCaption);
    no_.caption()->setString(noCaption);
}

void TipsUI::answer(Event::Answer kind) {
    // Listeners are told before the dialog leaves its parent, so it is still in place while they
    // run.
    dispatchEvent(Event::Confirm, {kind});
    removeFromParent();
}

}  // namespace moonharbor
