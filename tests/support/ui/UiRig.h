// A player's fingers and eyes for tests: touches go through the Director and the real routing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/Stage.h"
#include "support/engine/TestRig.h"

namespace moonharbor::test {

class UiRig : public TestRig {
public:
    static Stage& stage() { return Stage::getInstance(); }
    static Scene& scene() { return stage().currentScene(); }

    /// The topmost shown object with this name anywhere in the scene; further names after dots are each
    /// searched beneath the one before. Null when there is none.
    template <class T = DisplayObject>
    static T* shown(std::string_view path) {
        return dynamic_cast<T*>(search(scene(), path));
    }

    /// As shown(), but throws when there is none.
    template <class T = Control>
    static T& find(std::string_view path) {
        auto* found = shown<T>(path);
        if (!found) fail("not on screen: " + std::string(path));
        return *found;
    }

    /// In window coordinates.
    static Vec2 centerOf(const DisplayObject& object);
    /// The object's box, in the same coordinates.
    static Rect boxOf(const DisplayObject& object);
    static bool holds(const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    }

    /// Each of these is followed by one frame.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void cancelTouch();
    void pressKey(engine::Key key);

    /// Touches the object's centre; whatever covers it gets the touch instead.
    void tap(const DisplayObject& object) { tap(centerOf(object)); }
    void tap(std::string_view path) { tap(find<DisplayObject>(path)); }
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 offset, int moves = 8);
    void drag(const DisplayObject& object, Vec2 offset, int moves = 8) {
        drag(centerOf(object), offset, moves);
    }

    /// Types into the edit box that has the focus.
    void type(const std::string& text);

    /// Every visible text, in drawing order.
    static std::vector<std::string> texts();
    /// Whether some visible text contains `words`.
    static bool isShowing(std::string_view words);
    /// The texts of the toasts on screen, oldest first.
    static std::vector<std::string> toasts();
    /// The paths of the effects played lately, oldest first.
    static std::vector<std::string> sounds();

private:
    static DisplayObject* search(const Control& root, std::string_view path);
    void sendTouch(engine::Touch::Phase phase);

    Vec2 finger_;
};

}  // namespace moonharbor::test
