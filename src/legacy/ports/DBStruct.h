// The layouts of the local store's tables.
#pragma once

#include <vector>

#include "legacy/db/FyDB.h"

namespace moonharbor::legacy::DBStruct {

inline std::vector<Column> Queue() {
    return {{"id", "integer", "primary key autoincrement"}, {"name", "text"}, {"value", "blob"}};
}

}  // namespace moonharbor::legacy::DBStruct
