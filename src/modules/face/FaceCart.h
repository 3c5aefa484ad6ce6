// What the player owns, and the priced things that they wear in the editor without owning them yet.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "config/FaceConfig.h"
#include "config/FacePalette.h"

namespace moonharbor {

struct CartEntry {
    const FaceItem* item;

    /// For a dye: a copy of its palette row, since the server may replace the palette at any time.
    std::optional<PaletteColor> dye{};

    /// The part that wears the picture or the colour.
    FacePart part() const { return dye ? static_cast<FacePart>(dye->categoryID) : item->part(); }

    bool operator==(const CartEntry& other) const { return item == other.item; }
};

struct CartTotals {
    int diCount = 0;  // diamonds
    int siCount = 0;  // silver coins
    int buyItemNum = 0;
};

CartTotals totalsOf(std::span<const CartEntry> entries);

/// One purchase as it is sent.
struct FacePurchase {
    std::vector<CartEntry> list;
    std::vector<CartEntry> freeList;  // the priced parts that a preset in `list` brings along
};

class FaceCart {
public:
    /// In the order they were added.
    const std::vector<CartEntry>& entries() const { return notPayList_; }
    bool empty() const { return notPayList_.empty(); }

    /// Adds what has to be paid for, once; anything else never enters.
    void offer(const CartEntry& entry);
    void withdraw(const CartEntry& entry) { std::erase(notPayList_, entry); }
    void clear() { notPayList_.clear(); }

    bool owns(const FaceItem& item) const { return buyList_.contains(item.id) || bought_.contains(item.id); }
    bool needsPayment(const FaceItem& item) const { return item.isPriced() && !owns(item); }
    void setBuyList(std::set<int> ids) { buyList_ = std::move(ids); }

    FacePurchase purchaseOf(std::span<const CartEntry> list) const;

    /// Everything in the purchase becomes owned and leaves the cart.
    void confirm(const FacePurchase& purchase);

private:
    std::vector<CartEntry> notPayList_;
    std::set<int> buyList_;  // as the server last listed them
    std::set<int> bought_;   // confirmed during this run, perhaps before the server's list shows it
};

}  // namespace moonharbor
