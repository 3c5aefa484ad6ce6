// The engine nodes of one avatar: its background, and above that its other layers, which are composed into
// one picture so that an avatar costs two draw calls whatever it wears.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "config/FaceLayers.h"
#include "engine/scene/Node.h"

namespace moonharbor {

class FaceFigure {
public:
    enum class Background { Covers, FitsLikeAPart };

    /// Centres the avatar in `area` of `parent`: the canvas fits the area and the background covers it.
    FaceFigure(engine::Node& parent, Rect area, Background background = Background::Covers);

    /// Replaces what is drawn. A picture that cannot be loaded is left out.
    void show(std::span<const FaceLayer> layers);

    /// The origin of both nodes is the avatar's centre, and their unit is the canvas's.
    engine::Node& faceNode() const { return *faceNode_; }
    engine::Node& bgNode() const { return *bgNode_; }

    /// The sprite of one of the look's own parts, then its mirror image; none when the part is not drawn.
    std::span<const engine::NodePtr> getSpriteItems(FacePart part) const;

private:
    Background background_;
    engine::NodePtr bgNode_ = std::make_shared<engine::Node>();
    engine::NodePtr faceNode_ = std::make_shared<engine::Node>();
    engine::NodePtr layersNode_ = std::make_shared<engine::Node>();
    std::map<FacePart, std::vector<engine::NodePtr>> ownSprites_;
};

}  // namespace moonharbor
