// A player's ways around the avatar editor, for any fixture that drives a whole client.
#pragma once

#include "core/ui/Label.h"
#include "modules/face/Face.h"
#include "support/client/ClientRig.h"

namespace moonharbor::test {

class EditorHands {
public:
    explicit EditorHands(ClientRig& rig) : rig_(rig) {}

    /// From the lobby.
    void open();
    void openCategory(FacePart part);

    /// Drags the pages on top one page onward, or back for a negative direction.
    void flip(int direction);

    /// Turns to the picture's cell and taps it.
    void wear(std::string_view picture);

private:
    ClientRig& rig_;
};

inline const FaceLook& ownLook() {
    return Face::getInstance().myFaceData.value();
}

inline std::string textOf(std::string_view label) {
    return UiRig::find<Label>(label).getString();
}

}  // namespace moonharbor::test
