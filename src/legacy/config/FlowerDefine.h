// Giving flowers to another player.
#pragma once

namespace moonharbor::legacy::FlowerDefine {

/// The team level from which flowers can be given.
inline constexpr int FLOWER_LIMIT_LV = 15;

/// Given from the chat, or from a friend's record.
inline constexpr int FLOWER_FROM_TYPE_TALK = 1;
inline constexpr int FLOWER_FROM_TYPE_ACC = 2;

}  // namespace moonharbor::legacy::FlowerDefine
