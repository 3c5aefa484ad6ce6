// Ready-made looks, for new players and for bots.
#pragma once

#include <cstdint>

#include "config/FaceLook.h"

namespace moonharbor {

/// Wears nothing that has a price.
FaceLook defaultLook(FaceSex sex);

/// A look whose parts and colours go together; the same for the same seed on every machine. With
/// `FaceSex::Any` the seed also picks the sex.
FaceLook randomLook(std::uint64_t seed, FaceSex sex = FaceSex::Any);

}  // namespace moonharbor
