/*
 * Fits a text into a box in two steps: first a smaller font, then an ellipsis for what is still
 * too wide. Both steps measure the same decoded text, after it has passed through `shownText`.
 */
#include "core/ui/OneLine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/text/Ellipsis.h"
#include "engine/text/ShownText.h"
#include "engine/text/TextLayout.h"

namespace moonharbor {

void showOnOneLine(Label& label, std::string_view text, float margin) {
    const Skin& box = *label.getSkin();
    const float fullSize = box.initialState().size;
    const float width = box.width - margin;
    const std::u32string shown = utf8::decode(engine::shownText(text, engine::kNameBounds));
    if (width <= 0) return label.setString(utf8::encode(shown));

    float size = fullSize;
    const float natural = engine::measureText(shown, fullSize);
    // At size 20 in a width of 100, a text 110 wide gets floor(18.18) = 18. One 200 wide would
    // need 10, but stops at 16 and is cut.
    if (natural > width)
        size = std::max(std::floor(fullSize * width / natural), std::ceil(fullSize * kSmallestShare));
    label.setFontSize(size);
    label.setString(utf8::encode(engine::ellipsized(shown, size, width)));
    label.setDimensions(box.width, box.height);
}

}  // namespace moonharbor
