// One-call fades, moves and turns. Times are seconds and points lie in the parent's space. A chain runs
// beside those already on the object, and ends without its end call when the object is removed.
// The rematch banner (`RoomMatchUI`) uses `a_fadein`, `a_fadeout`, `a_fadeout_move`, `a_emove_fadeIn`,
// `a_move_fadein_bs` and `a_forever_move`; no other screen calls any of them yet. The rest are the same
// one-call animations for the next screens that need one: other fades and moves, a floating tip
// (`a_image_up_move`), pops and shrinks (`a_scale_*`), a shake, a rocking (`a_rotate`) or a card turned over
// (`a_overturn`), jumps, a call repeated at intervals (`a_repeate`), and a piece that hops across the cells
// of a board (`a_sequence_jump_moveCell`, `a_roleJump_moveCell`).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/base/DisplayObject.h"

namespace moonharbor {

/// What a composition animates: a display object or a bare engine node.
class Actor {
public:
    Actor(engine::Node& node) : node_(&node) {}
    Actor(DisplayObject& object) : node_(&object.node()) {}

    engine::Node* operator->() const { return node_; }
    engine::Node& operator*() const { return *node_; }

private:
    engine::Node* node_;
};

/// May be empty.
using EndCall = std::function<void()>;

/// Runs the steps in order, after a wait if `delay` is above 0, and then the end call.
engine::ActionPtr runChain(Actor obj, double delay, std::vector<engine::ActionPtr> steps, EndCall done = {});

void a_fadein(Actor obj, double t, double delay = 0, EndCall done = {});
void a_fadeout(Actor obj, double t, double delay = 0, EndCall done = {});
void a_fadeIn_delay_fadeOut(Actor obj, double stay, EndCall done = {});
void a_fadeout_move(Actor obj, double tFade, double tMove, Vec2 to, double delay = 0, EndCall done = {});
/// Fades in while it moves, slowly at first.
void a_emove_fadeIn(Actor obj, double t, Vec2 to, double delay = 0, bool hide = false, EndCall done = {});
/// Is transparent and at `from` as soon as the call returns.
void a_move_fadein_bs(Actor obj, double t, Vec2 from, Vec2 to, EndCall done = {});
void a_fadein_move_fadeout(Actor obj, double tIn, double tMove, Vec2 to, double tStay, double tOut,
                           double delay = 0, EndCall done = {});

/// Swings between `to` and where it is now, calling `each` after every return.
void a_forever_move(Actor obj, double t, Vec2 to, EndCall each = {});
/// Stops the object's other actions when the move begins.
void a_move(Actor obj, double delay, double t, Vec2 to, EndCall done = {});
void a_moveto(Actor obj, double t, Vec2 to, EndCall done = {});
void a_move_movefade(Actor obj, double t1, Vec2 p1, double t2, Vec2 p2, EndCall done = {});
/// There and back.
void a_moveBy_cell(Actor obj, double t, Vec2 offset);
/// With `stay`, these come back after that long.
void a_move_easein(Actor obj, double delay, double t, std::optional<double> stay, Vec2 offset);
void a_move_easeout(Actor obj, double delay, double t, std::optional<double> stay, Vec2 offset);
void a_move_scale(Actor obj, double t, Vec2 offset, float scale, engine::ActionPtr endAction = nullptr);
/// Fades in, shrinks on its way to `to`, and fades out.
void a_flyto(Actor obj, double tIn, double tMove, Vec2 to, double tOut, EndCall done = {});
/// Floats up, fades and removes itself.
engine::ActionPtr a_image_up_move(Actor obj);

void a_scale_fadein_bs(Actor obj, double t, Vec2 big, Vec2 scale, EndCall done = {});
void a_scale_fadein(Actor obj, double t, Vec2 scale, EndCall done = {});
void a_scale_fadeout(Actor obj, double t, Vec2 scale, EndCall done = {});
void a_scale_moveto(Actor obj, double t, Vec2 scale, Vec2 to, EndCall done = {});

void a_shake(Actor obj, double t, int count, float angle, double delay = 0, EndCall done = {});
/// Rocks for ever.
void a_rotate(Actor obj, double t, float angle);
/// Turns a card over `count` times and a half, ending on its back.
void a_overturn(Actor front, Actor back, double tTurn, int count);

void a_jump(Actor obj, double delay, double t, Vec2 to, float height, int jumps, EndCall done = {});
/// Jumps from point to point, in `t` altogether.
void a_sequence_jump(Actor obj, double delay, double t, const std::vector<Vec2>& points, float height,
                     int jumps, EndCall done = {});
/// The same, and the cell at each point dips under the landing.
void a_sequence_jump_moveCell(Actor obj, double delay, double t, const std::vector<Vec2>& points,
                              float height, int jumps, const std::vector<engine::NodePtr>& cells,
                              EndCall done = {});
/// The same, and the city on a cell, where there is one, dips with it.
void a_roleJump_moveCell(Actor obj, double delay, double t, const std::vector<Vec2>& points, float height,
                         int jumps, const std::vector<engine::NodePtr>& cells,
                         const std::vector<engine::NodePtr>& cities, EndCall done = {});

/// Calls back `times` times, `delay` apart.
engine::ActionPtr a_repeate(Actor obj, EndCall callback, double delay, int times);

}  // namespace moonharbor
