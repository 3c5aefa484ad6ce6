// What a seat is picked for. It chooses a picker's title and the mark that the picked seat shows.
#pragma once

#include <array>
#include <string_view>

namespace moonharbor {

enum class PickKind { Vote, Wolf, Witch, Hunter, Guard, Seer };

/// What the kind is called in the names of its pictures.
constexpr std::string_view typeName(PickKind kind) {
    constexpr std::array kNames{"vote", "wolf", "witch", "hunter", "guard", "seer"};
    return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace moonharbor
