// One cell of the catalogue's pages, named after its picture ("FHair_7"); a blank cell is named after its
// part.
#pragma once

#include "modules/face/ui/FaceCell.h"

namespace moonharbor {

class FaceItemUI : public FaceCell {
public:
    /// A null `row` makes the part's blank cell.
    FaceItemUI(FacePart part, const FaceItem* row);

    FacePart part() const { return part_; }
    const FaceItem* data() const { return row_; }

    void showPrice(const FaceCart& cart) { FaceCell::showPrice(row_, row_ && cart.owns(*row_)); }

private:
    FacePart part_;
    const FaceItem* row_;
};

}  // namespace moonharbor
