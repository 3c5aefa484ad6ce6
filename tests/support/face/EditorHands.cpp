/*
 * Works the avatar editor by taps and drags on what is on screen, and lets time pass for the
 * screen to follow. Call open() first, as the other methods look for the editor's controls. wear()
 * joins them: openCategory() brings up the right pages, and flip() turns them until the cell is in
 * view.
 */
#include "support/face/EditorHands.h"

#include <algorithm>

#include <fmt/core.h>

#include "modules/face/FaceDefine.h"

namespace moonharbor::test {
namespace {

// Null counts as outside, so a result of shown() can be passed straight in. Only the centre
// decides, not whether the whole object fits.
bool isInWindow(const DisplayObject* object) {
    return object && Rect{60, 0, 960, 1920}.contains(UiRig::centerOf(*object));
}

}  // namespace

void EditorHands::open() {
    rig_.tap(UiRig::shown("MainTip") ? "MainTip.go" : "headIcon");
    rig_.waitUntil([] { return UiRig::scene().getUI().name == "Face"; });
    rig_.step(0.1);
}

void EditorHands::openCategory(FacePart part) {
    const auto tab = std::ranges::find_if(
        FaceDefine::categoryBig, [part](const auto& entry) { return isInTable(part, entry.category); });
    rig_.tap(tab->name);
    rig_.step(1.1);

    const auto& button = UiRig::find(fmt::format("cs{:02}", categoryCode(part)));
    if (!isInWindow(&button)) {
        // A button left of 540 is off the left side, so the bar is pulled 400 to the right to
        // bring it in, and the other way round.
        rig_.drag(UiRig::find("categoryBar"), {UiRig::centerOf(button).x < 540 ? 400.f : -400.f, 0});
        rig_.step(1.1);
    }
    rig_.tap(button);
    rig_.step(0.1);
}

void EditorHands::flip(int direction) {
    rig_.drag(UiRig::find("editor"), {direction < 0 ? 300.f : -300.f, 0});
    rig_.step(0.5);
}

void EditorHands::wear(std::string_view picture) {
    openCategory(partOfPicture(picture).value());
    std::string cell(picture);
    // A cell bears the picture's name without its dots: "a.b.1" is the cell "ab1".
    std::erase(cell, '.');
    // Five turns at most, so a cell that never comes into view cannot keep the loop going.
    for (int flips = 0; flips < 5 && !isInWindow(UiRig::shown(cell)); ++flips) {
        flip(1);
    }
    rig_.tap(cell);
}

}  // namespace moonharbor::test
