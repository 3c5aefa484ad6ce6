// Compositions that send several nodes flying, as coins fly to a purse. `each` is called whenever one of
// them has arrived and been removed.
// `a_copy_disperse`, `a_diverse_move_SpeedDown` have no caller in this client yet; they are kept with the
// rest of this set of operations.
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
