// One entry of the checkout. It starts ticked.
// `getCoin` has no caller in this client yet; it is kept with the rest of this set of operations.
#pragma once

#include "modules/face/ui/FaceTaggedCell.h"

namespace moonharbor {

class FaceBuyItemUI : public FaceTaggedCell {
public:
    explicit FaceBuyItemUI(const CartEntry& entry)
        : FaceTaggedCell(entry.item, entry.dye, false), entry_(entry) {
        name = "buyItem";
        setSelected(true);
    }

    /// A bare cell that shows a currency's icon and nothing else: diamonds for type 1, silver for 2 and 3.
    static ControlPtr getCoin(int type);

    const CartEntry& data() const { return entry_; }

private:
    CartEntry entry_;
};

}  // namespace moonharbor
