#include "engine/render/SpareMemory.h"

namespace moonharbor::engine {
namespace {

/// What a busy screen keeps is a few hundred kilobytes; less than this is never worth reallocating for.
constexpr std::size_t kWorthGivingBack = 4 << 20;

/// A frame that uses less than this share of what is kept leaves it idle...
constexpr std::size_t kIdleShare = 4;

/// ...and this many such frames in a row give it back, so that one quiet frame between busy ones does not.
constexpr int kIdleFrames = 8;

}  // namespace

bool SpareMemory::isIdle(std::size_t used, std::size_t kept) {
    if (kept < kWorthGivingBack || used * kIdleShare >= kept) {
        idleFrames_ = 0;
        return false;
    }
    if (++idleFrames_ < kIdleFrames) return false;
    idleFrames_ = 0;
    return true;
}

}  // namespace moonharbor::engine
