// How a change of a node reaches its parent and its watcher, up the tree. A source of its own, because
// clang's analyzer follows each call into what the source defines, and these two call each other: beside the
// setters it spent seconds on every one of them.
#include <utility>

#include "engine/scene/Node.h"

namespace moonharbor::engine {

void Node::invalidate() {
    ++revision_;
    invalidatePlacement();
}

void Node::invalidatePlacement() {
    // Unhooked meanwhile, because the watcher may be a descendant.
    if (Node* watcher = std::exchange(watcher_, nullptr)) {
        watcher->invalidate();
        watcher_ = watcher;
    }
    if (!parent_) {
        ++revision_;
    } else if (visible_ && opacity_ > 0) {
        parent_->invalidate();
    }
}

}  // namespace moonharbor::engine
