// The item catalogue: one row for everything that the avatar editor offers, dyes and presets included.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "config/FacePart.h"

namespace moonharbor {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): kept in its table's column order
struct FaceItem {
    /// Both enumerations travel as their values.
    enum class Coin : std::uint8_t { General, Silver, Diamond, Free, FreeForNow };
    enum class Tag : std::uint8_t { None, Value, Discount, New, Event };

    int id = 0;  // "10", the two-digit category code, a three-digit serial
    std::string_view pic;
    std::string_view desc;
    Coin coinType = Coin::Free;
    int price = 0;
    Tag tag = Tag::None;
    int quality = 1;

    constexpr int categoryId() const { return id / 1000 % 100; }
    constexpr FacePart part() const { return static_cast<FacePart>(categoryId()); }
    constexpr bool isPriced() const {
        return (coinType == Coin::Silver || coinType == Coin::Diamond) && price != 0;
    }

    /// The thumbnail's name; it lies beside the picture.
    std::string descIcon() const { return std::string(pic) + 's'; }
};

namespace FaceConfig {

/// The rows live as long as the program, so a pointer to one never dangles.
std::span<const FaceItem> items();

const FaceItem* findById(int id);
const FaceItem* findByPicture(std::string_view picture);

}  // namespace FaceConfig
}  // namespace moonharbor
