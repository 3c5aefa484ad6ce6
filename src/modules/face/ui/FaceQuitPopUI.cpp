/*
 * Passes ok on to the editor's goBack(), which drops the edits and changes the scene; cancel and
 * close only remove the pop-up.
 */
#include "modules/face/ui/FaceQuitPopUI.h"

#include "modules/face/ui/FaceUI.h"

namespace moonharbor {

void FaceQuitPopUI::init() {
    child("commonPop.ok").addEventListener(Event::Released, &FaceQuitPopUI::onOk, this);
    child("commonPop.cancel").addEventListener(Event::Released, &FaceQuitPopUI::onClose, this);
    child("commonPop.close").addEventListener(Event::Released, &FaceQuitPopUI::onClose, this);
}

void FaceQuitPopUI::onOk() {
    top_.goBack();
}

}  // namespace moonharbor
