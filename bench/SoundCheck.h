// Voice and sound as two players hear them on a real sound server: the rows of the table's group `sound`.
#pragma once

#include "SoundServer.h"

namespace moonharbor::bench {

/// Some three minutes. Holds all but four of the machine's cores for 20 s, twice.
void printSoundCheck(SoundSetup setup);

}  // namespace moonharbor::bench
