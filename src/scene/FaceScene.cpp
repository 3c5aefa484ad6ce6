/*
 * Puts up the loading cover as the scene's first UI.
 */
#include "scene/FaceScene.h"

#include "modules/face/ui/FaceLoadingUI.h"

namespace moonharbor {

FaceScene::FaceScene() : Scene("face") {}

void FaceScene::init() {
    setUI(make<FaceLoadingUI>());
}

}  // namespace moonharbor
