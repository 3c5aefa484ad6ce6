/*
 * Turns the server's list into products and answers queries about them. Items that Product::from
 * rejects never enter the list, so page and offerFor work on parsed prices and known currencies.
 * offerFor sorts the stored list itself, which changes the order that later calls of page return.
 */
#include "modules/recharge/Catalogue.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace moonharbor {
namespace {

// Far more than any real price needs, and few enough to show whole in a price button.
constexpr std::size_t kWholeDigits = 5;
constexpr std::size_t kFractionDigits = 2;

bool isDigits(std::string_view part, std::size_t most) {
    return !part.empty() && part.size() <= most &&
           std::ranges::all_of(part, [](char character) { return character >= '0' && character <= '9'; });
}

// Without a point the whole text is the integer part. "6.00" and "1280" pass; ".5", "6." and
// "6.005" fail, and so do signs, spaces and exponents.
std::optional<double> parsePrice(std::string_view text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    if (!isDigits(text.substr(0, point), kWholeDigits) ||
        (point < text.size() && !isDigits(text.substr(point + 1), kFractionDigits)))
        return std::nullopt;
    double price = 0;
    // The result needs no check, since the text is known by now to be a few digits with at most
    // one point.
    std::from_chars(text.begin(), text.end(), price, std::chars_format::fixed);
    return price;
}

// Accepts di1Pic to di6Pic for diamonds and si1Pic to si6Pic for silver, so a picture of the other
// currency is refused.
bool isPicture(std::string_view pic, Currency currency) {
    for (int slot = 1; slot <= Product::kPictureCount; ++slot) {
        if (pic == fmt::format("{}{}Pic", currency == Currency::Diamonds ? "di" : "si", slot)) return true;
    }
    return false;
}

}  // namespace

std::optional<Product> Product::from(const DataItem& item) {
    const auto currency = static_cast<Currency>(item.type);
    if (currency != Currency::Diamonds && currency != Currency::Silver) return std::nullopt;
    const auto price = parsePrice(item.price);
    if (!price || !isPicture(item.pic, currency)) return std::nullopt;
    Product product{item, currency, *price};
    product.data.desc = {};
    return product;
}

std::string Product::shortPrice() const {
    return fmt::format("{}", price);
}

void Catalogue::replace(const std::vector<DataItem>& items) {
    products_.clear();
    for (const DataItem& item : items) {
        if (auto product = Product::from(item)) products_.push_back(std::move(*product));
    }
}

std::vector<Product> Catalogue::page(Currency currency) const {
    auto products = products_;
    std::erase_if(products, [&](const Product& product) { return product.currency != currency; });
    return products;
}

std::optional<Product> Catalogue::offerFor(double shortfall) {
    // After sorting, the first pack that is large enough is also the cheapest; equal prices keep
    // their order. For a shortfall of 70, a pack of 60 at 6 yuan is passed over for one of 300 at
    // 30.
    std::ranges::stable_sort(products_, {}, &Product::price);
    for (const Product& product : products_) {
        if (product.currency == Currency::Diamonds && product.data.goodsCount >= shortfall) return product;
    }
    return std::nullopt;
}

}  // namespace moonharbor
