/*
 * Starts a run on its first advance, seeks exactly its duration on the last, and limits its quiet
 * time to what is left.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace moonharbor::engine {

bool Playback::advance(double delay) {
    if (!seek_) seek_ = action_->start(*this);
    elapsed_ += delay;
    const bool over = action_->isOverAt(elapsed_);
    seek_(over ? action_->getDuration() : elapsed_);
    return over;
}

double Playback::quietFor() const {
    if (!seek_) return 0;
    return std::max(std::min(action_->quietFor(*this), action_->getDuration() - elapsed_), 0.);
}

}  // namespace moonharbor::engine
