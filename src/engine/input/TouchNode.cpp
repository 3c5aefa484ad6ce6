/*
 * Keeps the id of each touch it accepts until that touch ends, so later reports pass even when the
 * node is hidden.
 */
#include "engine/input/TouchNode.h"

namespace moonharbor::engine {

void TouchNode::hear(const Touch& touch) {
    using enum Touch::Phase;
    if (touch.phase == Began && isShown() && (fingers_ == Fingers::All || touch.id == 0))
        down_.insert(touch.id);
    if (!down_.contains(touch.id)) return;
    if (touch.phase == Ended || touch.phase == Cancelled) down_.erase(touch.id);
    // The copy keeps the handler alive should it replace itself while running.
    if (const auto handler = handler_) handler(touch);
}

}  // namespace moonharbor::engine
