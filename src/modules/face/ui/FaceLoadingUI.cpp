/*
 * Covers the start of the editor: it centres the text and places the logo by it, has the editor
 * built on the first frame, and hides itself once the editor is ready. The two meet in the flag
 * isReady in Face, which FaceUI sets at the end of its initUI().
 */
#include "modules/face/ui/FaceLoadingUI.h"

#include <utility>

#include "core/base/Stage.h"
#include "engine/action/Actions.h"
#include "modules/face/Face.h"
#include "modules/face/ui/FaceUI.h"

namespace moonharbor {
namespace {

constexpr float kLogoRise = 60;  // from the text's lower edge to the logo's
constexpr double kPartingSeconds = 1;

}  // namespace

FaceLoadingUI::FaceLoadingUI() : Control("res/face/FaceLoadingSkin", {"res/face/FaceLoading.plist"}) {
    Face::getColorInfo();
}

void FaceLoadingUI::startCloudAnimate() {
    using engine::actions::moveTo;
    logo_.runAction(moveTo(kPartingSeconds, {logo_.getPositionX(), Stage::getInstance().height()}));
    text_.runAction(moveTo(kPartingSeconds, {text_.getPositionX(), 0}));
}

void FaceLoadingUI::init() {
    const Size window = Stage::getInstance().winSize();
    const Size text = text_.getContentSize();
    text_.setPosition((window.width - text.width) / 2, (window.height - text.height) / 2);
    logo_.setPosition((window.width - logo_.getContentSize().width) / 2, text_.getPositionY() + kLogoRise);
    child<DisplayObject>("loadingEye").setVisible(false);

    openTimer();
    addEventListener(Event::Frame, &FaceLoadingUI::onFrame, this);
}

void FaceLoadingUI::onFrame(const FrameRecord& frame) {
    // exchange() returns the old flag and sets it, so the editor is built once, however many
    // frames pass before it is ready.
    if (!std::exchange(editorBuilt_, true)) Stage::getInstance().currentScene().setUI(make<FaceUI>());
    if (frame.delay > 0 && Face::getInstance().isReady) {
        setVisible(false);
        closeTimer();
    }
}

}  // namespace moonharbor
