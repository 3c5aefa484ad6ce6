// What an X window shows, read from its X server.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace moonharbor::bench {

/// `window` is the X id of a window on `display` (as DISPLAY names it).
engine::Bitmap captureWindow(const std::string& display, unsigned long window);

}  // namespace moonharbor::bench
