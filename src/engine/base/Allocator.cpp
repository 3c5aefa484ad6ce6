#include "engine/base/Allocator.h"

#include <malloc.h>

namespace moonharbor::engine::allocator {

void setUp() {
#ifdef __GLIBC__
    // A software rasteriser keeps textures on the heap, where sheets that come and go would leave holes of
    // their size. With a fixed threshold, each is a mapping of its own that returns to the system.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);  // more than a frame borrows and gives back
    mallopt(M_ARENA_MAX, 1);             // or every decoder's and the rasteriser's threads would keep as much
#endif
}

void giveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace moonharbor::engine::allocator
