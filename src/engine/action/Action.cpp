#include "engine/action/Action.h"

namespace moonharbor::engine {

bool Playback::advance(double delay) {
    if (!seek_) seek_ = action_->start(*this);
    elapsed_ += delay;
    const bool over = action_->isOverAt(elapsed_);
    seek_(over ? action_->getDuration() : elapsed_);
    return over;
}

}  // namespace moonharbor::engine
