// Rules about items.
#pragma once

#include <algorithm>

#include "legacy/hero/HeroDefine.h"

namespace moonharbor::legacy::BagLogic {

// Monsters carry fragId 0 in the table, so without the first test id 0 would count as a fragment.
inline bool isFragItem(int id) {
    return id != 0 && std::ranges::any_of(HeroDefine::DefineConfig(),
                                          [id](const auto& row) { return row.fragId == id; });
}

}  // namespace moonharbor::legacy::BagLogic
