/*
 * Offers common movements, fades and turns as single calls on a node. An effect usually lists its
 * steps and gives them to runChain, which has chain add the wait and the end call and starts the
 * result on the node. Steps in the list play one after another, those in a spawn together. The
 * jump functions pass their arguments down to a_roleJump_moveCell, which does the work for all of
 * them.
 */
#include "core/utils/ActionUtil.h"

#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;
using engine::ActionPtr;
using engine::NodePtr;

namespace {

// A wait of 0 or less and an empty done add no step.
ActionPtr chain(double wait, std::vector<ActionPtr> steps, EndCall done) {
    if (wait > 0) steps.insert(steps.begin(), delay(wait));
    if (done) steps.push_back(call(std::move(done)));
    return sequence(std::move(steps));
}

/// Runs `action` on another node, if that still exists by then.
ActionPtr startOn(engine::Node& other, ActionPtr action) {
    return call([weak = other.weak_from_this(), action = std::move(action)] {
        if (const auto node = weak.lock()) node->runAction(action);
    });
}

ActionPtr thereAndBack(double t, Vec2 offset) {
    return sequence(moveBy(t, offset), moveBy(t, offset * -1));
}

// Ends at -angle, not upright, so a_shake adds a turn back to 0.
ActionPtr rock(double t, float angle) {
    return sequence(rotateTo(t, angle), rotateTo(t, -angle));
}

using Easing = ActionPtr (*)(ActionPtr, double);

/// Retracing an eased move plays its curve backward, which is the ease of the inverse rate.
void moveEased(Actor obj, double wait, double t, std::optional<double> stay, Vec2 offset, Easing easing) {
    // The rates out and back are inverse to each other: t = 4 gives 2 and 0.5. With a stay, t must
    // not be 0, as it divides. Without one the node remains at the offset.
    std::vector steps{easing(moveBy(t, offset), t / 2)};
    if (stay) steps.push_back(sequence(delay(*stay), easing(moveBy(t, offset * -1), 2 / t)));
    runChain(obj, wait, std::move(steps));
}

}  // namespace

ActionPtr runChain(Actor obj, double wait, std::vector<ActionPtr> steps, EndCall done) {
    return obj->runAction(chain(wait, std::move(steps), std::move(done)));
}

void a_fadein(Actor obj, double t, double wait, EndCall done) {
    runChain(obj, wait, {fadeIn(t)}, std::move(done));
}

void a_fadeout(Actor obj, double t, double wait, EndCall done) {
    runChain(obj, wait, {fadeOut(t)}, std::move(done));
}

void a_fadeIn_delay_fadeOut(Actor obj, double stay, EndCall done) {
    runChain(obj, 0, {fadeIn(0.2), delay(stay), fadeOut(0.2)}, std::move(done));
}

void a_fadeout_move(Actor obj, double tFade, double tMove, Vec2 to, double wait, EndCall done) {
    runChain(obj, wait, {spawn(fadeOut(tFade), moveTo(tMove, to))}, std::move(done));
}

void a_emove_fadeIn(Actor obj, double t, Vec2 to, double wait, bool hideAfter, EndCall done) {
    std::vector steps{spawn(fadeIn(t), easeExponentialIn(moveTo(t, to)))};
    if (hideAfter) steps.push_back(hide());
    runChain(obj, wait, std::move(steps), std::move(done));
}

void a_move_fadein_bs(Actor obj, double t, Vec2 from, Vec2 to, EndCall done) {
    // Position and opacity are set at once, not as steps, so the node does not show at its old
    // place first.
    obj->setPosition(from);
    obj->setOpacity(0);
    runChain(obj, 0, {spawn(moveTo(t, to), fadeIn(t))}, std::move(done));
}

void a_fadein_move_fadeout(Actor obj, double tIn, double tMove, Vec2 to, double tStay, double tOut,
                           double wait, EndCall done) {
    runChain(obj, wait, {spawn(fadeIn(tIn), moveTo(tMove, to)), delay(tStay), fadeOut(tOut)},
             std::move(done));
}

void a_forever_move(Actor obj, double t, Vec2 to, EndCall each) {
    // The way back leads to the position read here, once for all rounds. The end call comes after
    // each full round, not after each move.
    obj->runAction(repeatForever(chain(0, {moveTo(t, to), moveTo(t, obj->getPosition())}, std::move(each))));
}

void a_move(Actor obj, double wait, double t, Vec2 to, EndCall done) {
    // The call runs as one of the node's own actions, so the node outlives it.
    const auto begin = [obj, t, to, done = std::move(done)] {
        // Also stops what was started during the wait, so that no other action moves the node
        // against this one. End calls still pending in the stopped chains do not run.
        obj->stopAllActions();
        a_moveto(obj, t, to, done);
    };
    if (wait > 0) {
        runChain(obj, wait, {}, begin);
    } else {
        begin();
    }
}

void a_moveto(Actor obj, double t, Vec2 to, EndCall done) {
    runChain(obj, 0, {moveTo(t, to)}, std::move(done));
}

void a_move_movefade(Actor obj, double t1, Vec2 p1, double t2, Vec2 p2, EndCall done) {
    runChain(obj, 0, {moveTo(t1, p1), spawn(moveTo(t2, p2), fadeOut(t2))}, std::move(done));
}

void a_moveBy_cell(Actor obj, double t, Vec2 offset) {
    obj->runAction(thereAndBack(t, offset));
}

void a_move_easein(Actor obj, double wait, double t, std::optional<double> stay, Vec2 offset) {
    moveEased(obj, wait, t, stay, offset, easeIn);
}

void a_move_easeout(Actor obj, double wait, double t, std::optional<double> stay, Vec2 offset) {
    moveEased(obj, wait, t, stay, offset, easeOut);
}

void a_move_scale(Actor obj, double t, Vec2 offset, float scale, ActionPtr endAction) {
    // The two steps follow each other, so endAction starts after 2 * t; a_scale_moveto plays both
    // at once.
    std::vector steps{moveBy(t, offset), scaleTo(t, scale)};
    if (endAction) steps.push_back(std::move(endAction));
    runChain(obj, 0, std::move(steps));
}

void a_flyto(Actor obj, double tIn, double tMove, Vec2 to, double tOut, EndCall done) {
    // Shrinking takes 0.3 s whatever tMove is, and a spawn lasts as long as its longest part: with
    // tMove = 0.1 the fade out still waits for the full 0.3 s.
    runChain(obj, 0, {fadeIn(tIn), spawn(scaleTo(0.3, 0.3f), moveTo(tMove, to)), fadeOut(tOut)},
             std::move(done));
}

ActionPtr a_image_up_move(Actor obj) {
    obj->setOpacity(0);
    return obj->runAction(sequence(spawn(fadeIn(0.1), easeSineOut(moveBy(0.65, {0, 43}))),
                                   spawn(fadeOut(0.25), moveBy(0.25, {0, 25})), removeSelf()));
}

void a_scale_fadein_bs(Actor obj, double t, Vec2 big, Vec2 scale, EndCall done) {
    // Has to come before the chain starts, since scaling begins from the scale the node has then.
    obj->setScale(big);
    a_scale_fadein(obj, t, scale, std::move(done));
}

void a_scale_fadein(Actor obj, double t, Vec2 scale, EndCall done) {
    obj->setOpacity(0);
    runChain(obj, 0, {spawn(scaleTo(t, scale), fadeIn(t))}, std::move(done));
}

void a_scale_fadeout(Actor obj, double t, Vec2 scale, EndCall done) {
    runChain(obj, 0, {spawn(scaleTo(t, scale), fadeOut(t))}, std::move(done));
}

void a_scale_moveto(Actor obj, double t, Vec2 scale, Vec2 to, EndCall done) {
    runChain(obj, 0, {spawn(scaleTo(t, scale), moveTo(t, to))}, std::move(done));
}

void a_shake(Actor obj, double t, int count, float angle, double wait, EndCall done) {
    // With t = 0.1 and count = 3 this is six turns of 0.1 s and one of 0.05 s, 0.65 s after the
    // wait.
    runChain(obj, wait, {repeat(rock(t, angle), count), rotateTo(t / 2, 0)}, std::move(done));
}

void a_rotate(Actor obj, double t, float angle) {
    obj->runAction(repeatForever(rock(t, angle)));
}

void a_overturn(Actor front, Actor back, double tTurn, int count) {
    back->setVisible(false);
    // The front stops after an odd number of quarter turns, edge-on, so the change to the back is
    // not seen. With count = 1 and tTurn = 0.9 it turns 270 degrees, and the back gets 0.9 / 3 =
    // 0.3 s for its 90, which keeps the speed.
    front->runAction(sequence(orbit(tTurn, 0, static_cast<float>(90 + 180 * count)), hide(),
                              startOn(*back, sequence(show(), orbit(tTurn / (2 * count + 1), 90, 90)))));
}

void a_jump(Actor obj, double wait, double t, Vec2 to, float height, int jumps, EndCall done) {
    a_sequence_jump(obj, wait, t, {to}, height, jumps, std::move(done));
}

void a_sequence_jump(Actor obj, double wait, double t, const std::vector<Vec2>& points, float height,
                     int jumps, EndCall done) {
    a_sequence_jump_moveCell(obj, wait, t, points, height, jumps, {}, std::move(done));
}

void a_sequence_jump_moveCell(Actor obj, double wait, double t, const std::vector<Vec2>& points, float height,
                              int jumps, const std::vector<NodePtr>& cells, EndCall done) {
    a_roleJump_moveCell(obj, wait, t, points, height, jumps, cells, {}, std::move(done));
}

void a_roleJump_moveCell(Actor obj, double wait, double t, const std::vector<Vec2>& points, float height,
                         int jumps, const std::vector<NodePtr>& cells, const std::vector<NodePtr>& cities,
                         EndCall done) {
    std::vector<ActionPtr> steps;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // t covers the whole way: 3 s over four points make 0.75 s a leg. Without points this line
        // is not reached, and only the wait and done remain.
        const double leg = t / static_cast<double>(points.size());
        steps.push_back(jumpTo(leg, points[k], height, jumps));
        for (const auto* ground : {&cells, &cities}) {
            // Either list may be shorter than points or hold null entries. The step takes no time
            // in the jumper's own sequence: the ground starts to dip on landing and needs two
            // legs' time, while the next jump is already under way.
            if (k < ground->size() && (*ground)[k])
                steps.push_back(startOn(*(*ground)[k], thereAndBack(leg, {0, -10})));
        }
    }
    runChain(obj, wait, std::move(steps), std::move(done));
}

ActionPtr a_repeate(Actor obj, EndCall callback, double wait, int times) {
    // The wait is part of each round and comes before its call: wait = 2 and times = 3 call back
    // after 2, 4 and 6 s.
    return obj->runAction(repeat(chain(wait, {}, std::move(callback)), times));
}

}  // namespace moonharbor
