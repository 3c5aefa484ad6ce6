// How many of each item the player holds.
#pragma once

#include <map>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

class BagData : public Service<BagData> {
public:
    int getItemNumByItemId(int id) const {
        const auto found = counts_.find(id);
        return found == counts_.end() ? 0 : found->second;
    }

    void setItemNum(int id, int count) { counts_[id] = count; }

private:
    std::map<int, int> counts_;
};

}  // namespace moonharbor::legacy
