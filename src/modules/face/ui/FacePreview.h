// The editor's large picture of the look, cut to the shape of the image "header".
#pragma once

#include <memory>

#include "core/base/Control.h"
#include "modules/face/ui/FaceFigure.h"

namespace moonharbor {

namespace engine {
class ClippingNode;
}

class FacePreview {
public:
    /// Draws over the children that `editor` has so far.
    FacePreview(Control& editor, const DisplayObject& header);

    void show(std::span<const FaceLayer> layers) { figure_.show(layers); }

    /// Lets a designer try out offsets on a desktop: places the part's sprite, and a front hair's shadow,
    /// where "res/face/face.json" lists their pictures. The look is not changed; without the file, nothing
    /// is.
    void loadData(FacePart part, std::string_view picture);

private:
    std::shared_ptr<engine::ClippingNode> clip_;
    FaceFigure figure_;
};

}  // namespace moonharbor
