// Chooses what part of the map the window shows, by moving the map's and the units' layers together.
#pragma once

#include "legacy/game/Role.h"

namespace moonharbor::legacy::CameraManager {

/// Puts the map point at the window's centre, even if that shows what lies beyond the map.
void focus(Vec2 point);
/// The same, but stops at the map's edges.
void watch(Vec2 point);
void follow(const Role& role);

/// Whether the window point is well away from every edge.
bool isInDragWin(Vec2 point);

/// The camera does not glide.
inline void moveTo(Vec2 /*point*/, double /*speed*/) {}

}  // namespace moonharbor::legacy::CameraManager
