// Voice and sound as two players hear them on a real sound server: the rows of the table's group `sound`.
#pragma once

namespace moonharbor::bench {

/// Some two and a half minutes. Holds all but four of the machine's cores for 20 s, twice.
void printSoundCheck();

}  // namespace moonharbor::bench
