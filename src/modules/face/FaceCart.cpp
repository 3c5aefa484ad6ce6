/*
 * Adds up cart entries, builds a purchase from them and books it once it is accepted. purchaseOf()
 * changes nothing in the cart; only confirm() marks items as owned and withdraws them.
 */
#include "modules/face/FaceCart.h"

#include "config/FaceCharacterConfig.h"

namespace moonharbor {

CartTotals totalsOf(std::span<const CartEntry> entries) {
    CartTotals totals;
    for (const CartEntry& entry : entries) {
        if (entry.item->coinType == FaceItem::Coin::Diamond) totals.diCount += entry.item->price;
        if (entry.item->coinType == FaceItem::Coin::Silver) totals.siCount += entry.item->price;
        // Counts items of either coin: one for 30 diamonds and one for 200 silver give 30, 200 and
        // 2.
        ++totals.buyItemNum;
    }
    return totals;
}

void FaceCart::offer(const CartEntry& entry) {
    if (needsPayment(*entry.item) && !isInTable(entry, notPayList_)) notPayList_.push_back(entry);
}

FacePurchase FaceCart::purchaseOf(std::span<const CartEntry> list) const {
    FacePurchase purchase{{list.begin(), list.end()}, {}};
    for (const CartEntry& entry : list) {
        const FacePreset* preset = getCharacterData(entry.item->pic);
        if (!preset) continue;
        for (const FacePresetSlot& slot : preset->slots) {
            const CartEntry part{FaceConfig::findByPicture(slot.n)};
            // A part that the list already holds is paid for there, so it is not added as free.
            if (part.item && needsPayment(*part.item) && !isInTable(part, list))
                purchase.freeList.push_back(part);
        }
    }
    return purchase;
}

void FaceCart::confirm(const FacePurchase& purchase) {
    for (const auto* entries : {&purchase.list, &purchase.freeList}) {
        for (const CartEntry& entry : *entries) {
            bought_.insert(entry.item->id);
            // Parts that came free leave the cart too, so they are not charged later.
            withdraw(entry);
        }
    }
}

}  // namespace moonharbor
