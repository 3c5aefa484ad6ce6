// Look-up in the tables whose keys are sparse numbers or names.
#pragma once

#include <cstddef>

namespace moonharbor::legacy {

/// The first row whose `field` equals `key`, or null.
template <class Row, std::size_t N, class Field, class Key>
constexpr const Row* rowWith(const Row (&rows)[N], Field Row::*field, const Key& key) {
    for (const auto& row : rows) {
        if (row.*field == key) return &row;
    }
    return nullptr;
}

}  // namespace moonharbor::legacy
