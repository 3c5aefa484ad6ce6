// The cell of the colour pop-up and the checkout, which also shows a tag's ribbon and a colour's badge.
#pragma once

#include "modules/face/ui/FaceCell.h"

namespace moonharbor {

class FaceTaggedCell : public FaceCell {
protected:
    /// Shows the colour as a drop, and without one the row's thumbnail. A colour may have no row.
    FaceTaggedCell(const FaceItem* row, const std::optional<PaletteColor>& colour, bool owned);

private:
    void showTag(FaceItem::Tag tag, std::optional<int> colourCategory);
};

}  // namespace moonharbor
