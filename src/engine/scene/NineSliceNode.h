// Stretches a frame to the node's content size while its corners keep theirs. Anchored at its centre.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class NineSliceNode : public Node {
public:
    /// `capInsets` is the stretchable centre, from the frame's bottom-left; an empty one means the middle
    /// third.
    NineSliceNode(SpriteFrame frame, Rect capInsets);

    /// Keeps the content size.
    void setSpriteFrame(const SpriteFrame& frame, Rect capInsets);
    const SpriteFrame& getSpriteFrame() const { return frame_; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    NodePtr clonePicture() const override;

private:
    SpriteFrame frame_;
    Rect capInsets_;
};

}  // namespace moonharbor::engine
