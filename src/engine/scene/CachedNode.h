// Draws its children once into a texture of the size it has on screen, and from then on costs one quad.
// They are drawn again only when one of them changes or the on-screen size does. Whatever lies outside the
// content rectangle is cut off; opacity, colour and effect apply to the finished picture as a whole.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class CachedNode : public Node {
public:
    explicit CachedNode(Size size);

protected:
    void drawTree(Canvas& canvas, const DrawState& state) override;

private:
    TexturePtr picture_;
    std::uint64_t pictureRevision_ = 0;
};

}  // namespace moonharbor::engine
