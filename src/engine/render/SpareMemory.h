// Tells when the memory that a canvas keeps from one frame for the next is to be given back: once frames for
// a while in a row have needed far less of it than is kept. So a frame of a rare peak, such as a screenful of
// hostile text, is not kept for good, while an ordinary screen, whose frames swing far less, reallocates
// nothing.
#pragma once

#include <cstddef>

namespace moonharbor::engine {

class SpareMemory {
public:
    /// After each frame, with the bytes it used and those kept for it; true when what is kept is to be given
    /// back now.
    bool isIdle(std::size_t used, std::size_t kept);

private:
    int idleFrames_ = 0;  // in a row
};

}  // namespace moonharbor::engine
