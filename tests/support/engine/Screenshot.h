// One frame as the real renderer drew it.
#pragma once

#include <ostream>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace moonharbor {

void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace moonharbor

namespace moonharbor::test {

struct Screenshot {
    engine::Bitmap bitmap;
    float pixelsPerUnit = 1;
    engine::FrameStats stats;

    Color at(Vec2 designPoint) const;

    /// Writes screens/<name>.png beside the test program.
    void save(const std::string& name) const;
};

/// Whether red, green and blue each differ by at most `tolerance`.
bool isNear(Color a, Color b, int tolerance = 3);

/// The folder of the running program, which also holds "res/". Ends with "/".
std::string programFolder();

}  // namespace moonharbor::test
