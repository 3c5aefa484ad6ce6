/*
 * Compares the picture it holds with the resolution and revision now wanted, adds a canvas pass to
 * repaint it if either differs, and then draws it as a single frame.
 */
#include "engine/scene/CachedNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace moonharbor::engine {
namespace {

/// Pictures up to this many pixels a side are drawn at twice the size, which smooths the edges of stencils.
constexpr float kSupersampledSide = 400;
constexpr float kLargestSide = 2048;

// A node shown at 300 x 100 pixels gets 600 x 200, and one at 500 x 100 keeps its size. The sides
// are limited separately, to between 1 and 2048.
Size resolutionFor(Size size, Vec2 scale) {
    const Size shown{size.width * scale.x, size.height * scale.y};
    const float samples = std::max(shown.width, shown.height) <= kSupersampledSide ? 2 : 1;
    const auto side = [&](float pixels) {
        return std::clamp(std::round(pixels) * samples, 1.f, kLargestSide);
    };
    return {side(shown.width), side(shown.height)};
}

}  // namespace

CachedNode::CachedNode(Size size) {
    setContentSize(size);
}

void CachedNode::drawTree(Canvas& canvas, const DrawState& state) {
    const Rect area = getContentRect();
    // Leaving here keeps the old revision, so a change made out of view is still noticed when the
    // node next shows.
    if (!canvas.shows(state.transform.apply(area))) return;

    const Size resolution = resolutionFor(area.size(), state.transform.scale());
    const bool resized = !picture_ || picture_->getSize() != resolution;
    if (resized) picture_ = std::make_shared<Texture>(resolution);
    if (resized || pictureRevision_ != getRevision()) {
        pictureRevision_ = getRevision();
        Node::drawTree(canvas.addPass(picture_),
                       {Transform::scaling(resolution.width / area.width, resolution.height / area.height)});
    }
    canvas.drawFrame(SpriteFrame::whole(picture_), area, brush(state));
}

}  // namespace moonharbor::engine
