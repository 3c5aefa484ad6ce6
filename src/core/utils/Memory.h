// Giving memory back, and measuring it.
#pragma once

#include <cstddef>

namespace moonharbor::gc {

/// Drops the textures that nothing shows, and returns free heap to the system.
void collect();

/// Bytes of heap in use.
std::size_t count();

}  // namespace moonharbor::gc
