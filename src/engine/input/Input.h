// What the player does, as the engine hands it to the running scene.
#pragma once

#include "engine/base/Geometry.h"

namespace moonharbor::engine {

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 location;  // window coordinates, design units
    Vec2 delta;     // since the previous report of this touch
    int id = 0;     // 0 is the mouse or the first finger
};

/// Escape stands for a phone's back key; the letters are developer keys.
enum class Key { Escape, R, T, K };

/// The keys that act on the edit box being typed into.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

}  // namespace moonharbor::engine
