// One swatch of the colour pop-up, named "color" and its id.
#pragma once

#include "modules/face/FaceCatalogue.h"
#include "modules/face/ui/FaceTaggedCell.h"

namespace moonharbor {

class FaceColorItemUI : public FaceTaggedCell {
public:
    FaceColorItemUI(const PaletteColor& colour, const FaceCart& cart)
        : FaceTaggedCell(dyeRowOf(colour), colour, dyeRowOf(colour) && cart.owns(*dyeRowOf(colour))),
          colour_(colour) {
        name = "color" + std::to_string(colour.id);
    }

    const PaletteColor& data() const { return colour_; }

private:
    PaletteColor colour_;
};

}  // namespace moonharbor
