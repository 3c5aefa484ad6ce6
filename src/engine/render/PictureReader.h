// Reads a picture file from the top in strips, so that a large sheet never lies in memory whole: first
// touching that much memory takes several times as long as decoding into it. Safe on any thread.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace moonharbor::engine {

struct Strip {
    int top = 0;
    int pictureHeight = 0;
    Bitmap pixels;  // as wide as the picture

    /// Its share of the same picture at half the width and height, rounded down.
    Strip halved() const;
};

/// How many parts of the file can be read side by side, by calls of their own: one but for a PNG written in
/// parts (engine/render/PartedPng).
int countParts(const std::string& file);

/// Reads one part of the file. Answers false when the file is missing or damaged, possibly after some
/// strips. Strips can be halved kMostHalvings times and still fit together, across parts too.
bool readStrips(const std::string& file, int part, const std::function<void(Strip)>& take);

}  // namespace moonharbor::engine
