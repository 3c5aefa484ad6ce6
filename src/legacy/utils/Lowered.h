// Lower case that is the same in every locale.
#pragma once

#include <string>

namespace moonharbor::legacy {

/// Only ASCII capitals change.
inline std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

}  // namespace moonharbor::legacy
