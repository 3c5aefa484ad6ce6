/*
 * Drives the scene as a player would and reads back what is visible. Input goes to the Director
 * and is followed by one frame; taps and drags are built from press(), moveTo() and release(),
 * which share the finger's last position. The lookups walk the live scene at each call and pass
 * over hidden branches.
 */
#include "support/ui/UiRig.h"

#include <algorithm>

#include "engine/scene/NineSliceNode.h"
#include "engine/text/TextNode.h"

namespace moonharbor::test {

using engine::Director;
using Phase = engine::Touch::Phase;

namespace {

void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
    if (!node.isVisible()) return;
    const auto* text = dynamic_cast<const engine::TextNode*>(&node);
    if (text && !text->getString().empty()) texts.push_back(text->getString());
    for (const auto& child : node.getChildren()) {
        collectTexts(*child, texts);
    }
}

}  // namespace

DisplayObject* UiRig::search(const Control& root, std::string_view path) {
    const auto dot = path.find('.');
    const auto& children = root.getChildren();
    // Later children lie over earlier ones, so walking backwards finds the topmost match first.
    for (auto entry = children.rbegin(); entry != children.rend(); ++entry) {
        auto& object = **entry;
        if (!object.isVisible()) continue;
        const bool named = object.name == path.substr(0, dot);
        if (named && dot == path.npos) return &object;

        const auto* container = dynamic_cast<const Control*>(&object);
        if (!container) continue;
        // For "a.b", an object named a is searched for "b" and any other container for the whole
        // "a.b". A branch without a match does not end the search; the next sibling gets its turn.
        if (auto* found = search(*container, named ? path.substr(dot + 1) : path)) return found;
    }
    return nullptr;
}

Vec2 UiRig::centerOf(const DisplayObject& object) {
    const Size size = object.getContentSize();
    return object.node().convertToWorldSpace({size.width / 2, size.height / 2});
}

Rect UiRig::boxOf(const DisplayObject& object) {
    const Size size = object.getContentSize();
    // Both corners are converted, so scaling by a parent shows in the width and height too.
    const Vec2 from = object.node().convertToWorldSpace({});
    const Vec2 to = object.node().convertToWorldSpace({size.width, size.height});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void UiRig::sendTouch(Phase phase) {
    Director::getInstance().handleTouch(phase, finger_);
    stepFrame();
}

void UiRig::press(Vec2 point) {
    finger_ = point;
    sendTouch(Phase::Began);
}

void UiRig::moveTo(Vec2 point) {
    finger_ = point;
    sendTouch(Phase::Moved);
}

void UiRig::release() {
    // No point is given, so the finger lifts where press() or moveTo() last put it.
    sendTouch(Phase::Ended);
}

void UiRig::cancelTouch() {
    sendTouch(Phase::Cancelled);
}

void UiRig::pressKey(engine::Key key) {
    Director::getInstance().handleKey(key);
    stepFrame();
}

void UiRig::tap(Vec2 point) {
    press(point);
    release();
}

void UiRig::drag(Vec2 from, Vec2 offset, int moves) {
    press(from);
    for (int move = 1; move <= moves; ++move) {
        // Reckoned from the start each time, so rounding does not add up and the last move lands
        // on from + offset. With 8 moves, the second is 2/8 of the way.
        moveTo(from + offset * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    release();
}

void UiRig::type(const std::string& text) {
    Director::getInstance().handleText(text);
    stepFrame();
}

std::vector<std::string> UiRig::texts() {
    std::vector<std::string> texts;
    collectTexts(scene().node(), texts);
    return texts;
}

bool UiRig::isShowing(std::string_view words) {
    return std::ranges::any_of(texts(), [&](const auto& text) { return text.find(words) != text.npos; });
}

std::vector<std::string> UiRig::toasts() {
    std::vector<std::string> texts;
    for (const auto& child : scene().node().getChildren()) {
        // Only nine-slice nodes directly beneath the scene's node count as toasts.
        if (dynamic_cast<const engine::NineSliceNode*>(child.get())) collectTexts(*child, texts);
    }
    return texts;
}

std::vector<std::string> UiRig::sounds() {
    std::vector<std::string> paths;
    for (const auto& effect : engine::Audio::getInstance().getRecentEffects()) {
        paths.push_back(effect.path);
    }
    return paths;
}

}  // namespace moonharbor::test
