// Named colours for texts.
#pragma once

#include "engine/base/Color.h"

namespace moonharbor::ColorUtil {

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color GREEN{0, 255, 0};
inline constexpr Color BLUE{0, 0, 255};
inline constexpr Color YELLOW{255, 255, 0};
inline constexpr Color RED{255, 0, 0};
inline constexpr Color PURPLE{198, 19, 224};
inline constexpr Color ORANGE{230, 117, 42};

inline constexpr Color COLOR_ARR[] = {WHITE, GREEN, BLUE, YELLOW, RED, PURPLE, ORANGE};

}  // namespace moonharbor::ColorUtil
