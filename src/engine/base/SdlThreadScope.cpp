/*
 * Clears SDL's storage for whichever thread runs the destructor.
 */
#include "engine/base/SdlThreadScope.h"

#include <SDL_thread.h>

namespace moonharbor::engine {

SdlThreadScope::~SdlThreadScope() {
    SDL_TLSCleanup();
}

}  // namespace moonharbor::engine
