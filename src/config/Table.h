// Look-up in the data tables, whose keys come from the wire and may be anything.
#pragma once

#include <array>
#include <cstddef>

namespace moonharbor {

/// The row of a table whose keys count up from `firstKey`, or null when it has no such row.
template <class Row, std::size_t N, class Key>
constexpr const Row* findRow(const std::array<Row, N>& table, Key key, int firstKey = 1) {
    const auto index = static_cast<std::size_t>(key) - static_cast<std::size_t>(firstKey);
    return index < N ? &table[index] : nullptr;
}

}  // namespace moonharbor
