/*
 * Sends nodes flying by giving each a sequence of its own, built whole before it starts. The
 * bursts get their nodes from copiesOnCircle, which also tells how far each copy flies outward;
 * a_copy_disperse stops there, while a_move_SpeedDown adds a drift, the flight to the target and
 * the removal. a_diverse_move_SpeedDown only makes the picture that a_move_SpeedDown then copies.
 */
#include "core/utils/ActionFlights.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/base/Sprite.h"
#include "core/base/Stage.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {

using namespace engine::actions;
using engine::ActionPtr;
using engine::NodePtr;

namespace {

constexpr std::size_t kFlock = 4;

// Lets a sequence hold a callback that may be empty; the check is made when the step runs.
ActionPtr notify(const EndCall& callback) {
    return call([callback] {
        if (callback) callback();
    });
}

/// A whole number from `low` to `high`, with the sign of `side`.
float drift(int low, int high, float side) {
    // A side of 0 counts as positive. With 20, 30 and a side of -5 the result lies between -30 and
    // -20.
    return static_cast<float>(Random::getInstance().between(low, high) * (side >= 0 ? 1 : -1));
}

/// Adds `n` copies of `obj` to `parent`, and gives each with its way to an evenly spaced place on a circle.
std::vector<std::pair<NodePtr, Vec2>> copiesOnCircle(Actor obj, Actor parent, float r, int n) {
    // The random start turns the whole ring: with n = 4 and a start of 10 the copies fly to 100,
    // 190, 280 and 370 degrees.
    const int start = Random::getInstance().between(0, 360);
    std::vector<std::pair<NodePtr, Vec2>> copies;
    for (int i = 1; i <= n; ++i) {
        const auto angle = static_cast<float>((start + 360. * i / n) * std::numbers::pi / 180);
        parent->addChild(copies.emplace_back(obj->clone(), Vec2{std::cos(angle), std::sin(angle)} * r).first);
    }
    return copies;
}

}  // namespace

void a_copy_move(const std::vector<NodePtr>& nodes, float d, float dy, double tSpread, double tFly,
                 Vec2 offset, const EndCall& each, const EndCall& once) {
    // The first node goes up by d, and its last leg adds -d to the offset. The lag staggers the
    // arrivals: with tFly = 0.5 the last legs take 0.3, 0.5, 0.5 and 0.7 s, so tFly has to be
    // above 0.2.
    const struct {
        Vec2 spread;
        Vec2 correction;
        double lag;
    } flights[kFlock] = {
        {{0, d}, {0, -d}, -0.2}, {{-d, dy}, {d, 0}, 0}, {{d, 0}, {-d, 0}, 0}, {{0, -d}, {0, d}, 0.2}};

    for (std::size_t k = 0; k < std::min(nodes.size(), kFlock); ++k) {
        const auto& [spread, correction, lag] = flights[k];
        // Only a fourth node carries once, so fewer nodes never call it.
        nodes[k]->runAction(sequence(moveBy(tSpread, spread), delay(0.2),
                                     moveBy(tFly + lag, offset + correction),
                                     notify(k + 1 == kFlock ? once : EndCall{}), removeSelf(), notify(each)));
    }
}

void a_four_move(const std::vector<NodePtr>& views, double tSpread, double tFly, Vec2 target,
                 const EndCall& each, const EndCall& last) {
    constexpr Vec2 kUpperRight[kFlock] = {{-30, 80}, {130, 50}, {0, 150}, {40, 40}};
    constexpr Vec2 kUpperLeft[kFlock] = {{-70, 70}, {10, 20}, {60, 130}, {80, 60}};
    constexpr Vec2 kLower{60, 60};

    for (std::size_t k = 0; k < std::min(views.size(), kFlock); ++k) {
        // The signs of target itself decide, not the way from the view to it: (200, -50) sends
        // each view by (60, 60), then lets it drift 20 to 30 right and as much down.
        const Vec2 spread = target.y < 0 ? kLower : (target.x >= 0 ? kUpperRight : kUpperLeft)[k];
        views[k]->runAction(sequence(moveBy(tSpread, spread),
                                     moveBy(0.5, {drift(20, 30, target.x), drift(20, 30, target.y)}),
                                     moveTo(tFly, target), removeSelf(), notify(each), notify(last)));
    }
}

void a_copy_disperse(Actor obj, Actor parent, float r, double t, int n) {
    for (const auto& [copy, way] : copiesOnCircle(obj, parent, r, n)) {
        copy->runAction(easeSineIn(moveBy(t, way)));
    }
    obj->setVisible(false);
}

void a_move_SpeedDown(Actor obj, Actor parent, float r, double t, int n, Vec2 target, const EndCall& each,
                      const EndCall& last) {
    const Vec2 toward = target - obj->getPosition();
    const int widest = toward.x < 0 && toward.y >= 0 ? 80 : 70;
    for (const auto& [copy, way] : copiesOnCircle(obj, parent, r, n)) {
        const Vec2 away{drift(50, widest, toward.x), drift(80, 90, toward.y)};
        // The count runs down while the sequences are built, not as they play, so the copy made
        // last carries last. With n = 0 nobody calls it.
        copy->runAction(sequence(moveBy(t, way), easeSineOut(moveBy(0.4, away)),
                                 easeSineIn(moveTo(0.3, target)), removeSelf(), notify(each),
                                 notify(--n == 0 ? last : EndCall{})));
    }
    // Comes at the end because the parent may hold the last reference to obj.
    obj->removeFromParent();
}

void a_diverse_move_SpeedDown(const std::string& picture, Vec2 pos, std::optional<Actor> parent, float r,
                              double t, int n, Vec2 target, const EndCall& each, const EndCall& last) {
    // Is given no parent, so it is not shown itself; it is the pattern for the copies.
    const auto image = std::make_shared<engine::SpriteNode>(frameNamed(picture));
    image->setPosition(pos);
    a_move_SpeedDown(*image, parent ? *parent : Actor(Stage::getInstance().currentScene()), r, t, n, target,
                     each, last);
}

}  // namespace moonharbor
