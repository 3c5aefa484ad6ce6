// Compositions that send several nodes flying, as coins fly to a purse. `each` is called whenever one of
// them has arrived and been removed.
// No screen of this client sends anything flying yet, so only tests call them (`a_copy_disperse` and
// `a_diverse_move_SpeedDown` not even those). A shop or reward screen that shows coins or items reaching the
// player's balance would: `a_copy_move` and `a_four_move` for a few given pictures, `a_move_SpeedDown` and
// `a_diverse_move_SpeedDown` for a burst of copies of one picture, and `a_copy_disperse` for a burst that
// stays where it lands.
#pragma once

#include <string>

#include "core/utils/ActionUtil.h"

namespace moonharbor {

/// Up to four nodes spread by `d`, then all fly on by `offset`. The fourth, which is slowest, calls `once`.
void a_copy_move(const std::vector<engine::NodePtr>& nodes, float d, float dy, double tSpread, double tFly,
                 Vec2 offset, const EndCall& each = {}, const EndCall& once = {});

/// Up to four views fly out, drift, and gather at `target`; each calls `each` and then `last`.
void a_four_move(const std::vector<engine::NodePtr>& views, double tSpread, double tFly, Vec2 target,
                 const EndCall& each = {}, const EndCall& last = {});

/// Hides `obj` and scatters `n` copies of it on a circle of radius `r`.
void a_copy_disperse(Actor obj, Actor parent, float r, double t, int n);

/// Removes `obj`; `n` copies burst from it, drift, and gather at `target`.
void a_move_SpeedDown(Actor obj, Actor parent, float r, double t, int n, Vec2 target,
                      const EndCall& each = {}, const EndCall& last = {});

/// The same from a new picture of a loaded sheet, in `parent` or else on the current scene.
void a_diverse_move_SpeedDown(const std::string& picture, Vec2 pos, std::optional<Actor> parent, float r,
                              double t, int n, Vec2 target, const EndCall& each = {},
                              const EndCall& last = {});

}  // namespace moonharbor
