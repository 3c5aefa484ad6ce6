// The products on sale, as the server last listed them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/recharge/Protocol.h"
#include "modules/recharge/RechargeDefine.h"

namespace moonharbor {

/// A listed item that the shop can show and sell.
struct Product {
    static constexpr int kPictureCount = 6;  // for each currency

    /// Absent when the item's type, picture or price makes no sense. A price is a number of a few digits,
    /// at most five before the point and two after it, as "6.00" or "1280". The item's description, which
    /// nothing shows, is not kept.
    static std::optional<Product> from(const DataItem& item);

    /// The price in its shortest decimal form: "6" for "6.00".
    std::string shortPrice() const;

    DataItem data;
    Currency currency = Currency::Diamonds;
    double price = 0;  // yuan for diamonds, diamonds for silver coins
};

class Catalogue {
public:
    /// Keeps the items that are products, in the server's order.
    void replace(const std::vector<DataItem>& items);

    /// Copies, since the list can be replaced or reordered at any time.
    std::vector<Product> page(Currency currency) const;

    /// The cheapest pack of at least that many diamonds. Leaves the whole list sorted by price.
    std::optional<Product> offerFor(double shortfall);

private:
    std::vector<Product> products_;
};

}  // namespace moonharbor
