/*
 * Prints colors and geometry readably in test failures, and reads, saves and compares rendered
 * pixels. The PrintTo overloads stand in the namespace of their types because GoogleTest finds
 * them by argument-dependent lookup.
 */
#include "support/engine/Screenshot.h"

#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "engine/base/Contract.h"

namespace moonharbor {

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace moonharbor

namespace moonharbor::test {

Color Screenshot::at(Vec2 designPoint) const {
    const auto x = static_cast<int>(std::floor(designPoint.x * pixelsPerUnit));
    // Design points count upwards from the bottom, bitmap rows downwards from the top. At 2 pixels
    // per unit and a height of 640, y = 10.4 gives floor(20.8) = 20 and so row 619.
    const auto y = bitmap.height - 1 - static_cast<int>(std::floor(designPoint.y * pixelsPerUnit));
    require(x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height, "the point is outside the screenshot");
    return bitmap.at(x, y);
}

void Screenshot::save(const std::string& name) const {
    const std::string folder = programFolder() + "screens/";
    std::filesystem::create_directories(folder);
    bitmap.savePng(folder + name + ".png");
}

// Alpha is not compared.
bool isNear(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string programFolder() {
    // The link names the running binary, so the result does not depend on the working directory.
    // Removing the file name keeps the final slash.
    return std::filesystem::read_symlink("/proc/self/exe").remove_filename();
}

}  // namespace moonharbor::test
