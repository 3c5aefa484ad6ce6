// One entry of the checkout. It starts ticked.
// `getCoin` has no caller: the entries and the totals take their currency icons from their layouts. It is for
// a checkout that needs a currency's icon alone in an entry's frame, as the head of a row of that currency's
// entries.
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
