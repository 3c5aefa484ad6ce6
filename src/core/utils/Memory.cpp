/*
 * Drops unused textures before trimming, so that the memory they release can go back to the system
 * too.
 */
#include "core/utils/Memory.h"

#include <malloc.h>

#include "engine/render/TextureCache.h"

namespace moonharbor::gc {

void collect() {
    engine::TextureCache::getInstance().removeUnusedTextures();
    malloc_trim(0);
}

std::size_t count() {
    const auto heap = mallinfo2();
    // Blocks mapped on their own are counted apart from the arenas, hence the sum.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace moonharbor::gc
