// Writes pictures as PNG files whose rows are compressed in parts, so that the client can inflate the parts
// of a large sheet side by side. Any other reader sees an ordinary PNG. A picture that no pixel lets anything
// through is written without alpha, so that its file says so.
//
// Each part but the last holds the same number of rows, a multiple of four, and begins after a full flush of
// the compressed stream, with no row filtered against the row above. A private chunk "prTS" before the first
// IDAT holds that number of rows and then, for each part, the offset in the stream (the IDAT data one after
// the other) at which its deflate data begins: big-endian 32-bit words.
#pragma once

#include <cstdint>
#include <filesystem>

namespace moonharbor::artpack {

/// `rgba` is straight-alpha, four bytes a pixel, top row first.
void writePartedPng(const std::filesystem::path& png, int width, int height, const std::uint8_t* rgba);

}  // namespace moonharbor::artpack
