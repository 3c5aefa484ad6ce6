/*
 * Cuts the frame into three columns and three rows and draws the nine cells one by one. cut()
 * finds the slice edges along one axis, called once for the width and once for the height, and
 * cell() pairs them into rectangles. The edges are worked out anew at each draw, so a setter has
 * nothing to refresh.
 */
#include "engine/scene/NineSliceNode.h"

#include <algorithm>
#include <array>

#include "engine/render/Canvas.h"

namespace moonharbor::engine {
namespace {

/// The edges of the three slices along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts cut(float pictureLength, float centreStart, float centreLength, float length) {
    if (centreLength <= 0) centreStart = centreLength = pictureLength / 3;
    // The upper bound is held at 0 because std::clamp needs it not to fall below the lower one.
    const float head = std::clamp(centreStart, 0.f, std::max(pictureLength - 1, 0.f));
    const float tail = std::max(pictureLength - head - centreLength, 0.f);

    // Caps that do not fit shrink together.
    const float fit = head + tail > length ? length / (head + tail) : 1;
    // A picture 90 long with the default centre has caps of 30. At length 200 the target edges are
    // 0, 30, 170, 200; at 40 the caps shrink to 20 each and the centre vanishes.
    return {{0, head, pictureLength - tail, pictureLength}, {0, head * fit, length - tail * fit, length}};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column,
          std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSliceNode::NineSliceNode(SpriteFrame frame, Rect capInsets)
    : frame_(std::move(frame)), capInsets_(capInsets) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(frame_.getSize());
}

void NineSliceNode::setSpriteFrame(const SpriteFrame& frame, Rect capInsets) {
    change(frame_, frame);
    change(capInsets_, capInsets);
}

void NineSliceNode::draw(Canvas& canvas, const DrawState& state) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Cuts xs = cut(frame_.sourceSize.width, capInsets_.x, capInsets_.width, size.width);
    const Cuts ys = cut(frame_.sourceSize.height, capInsets_.y, capInsets_.height, size.height);
    const Brush paint = brush(state);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            canvas.drawFrame(frame_, cell(xs.source, ys.source, column, row),
                             cell(xs.target, ys.target, column, row), paint);
        }
    }
}

NodePtr NineSliceNode::clonePicture() const {
    return std::make_shared<NineSliceNode>(frame_, capInsets_);
}

}  // namespace moonharbor::engine
