// Shows one sprite frame, stretched to the node's content size. Anchored at its centre.
#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class SpriteNode : public Node {
public:
    SpriteNode();
    explicit SpriteNode(const SpriteFrame& frame);

    /// Null when the file is missing or no picture.
    static std::shared_ptr<SpriteNode> fromFile(const std::string& path);

    /// The node takes the frame's size.
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }

    /// Shows the whole of the texture.
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return frame_.texture; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    NodePtr clonePicture() const override;

private:
    SpriteFrame frame_;
};

}  // namespace moonharbor::engine
