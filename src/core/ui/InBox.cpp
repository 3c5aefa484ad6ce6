/*
 * Measures the text first and then sets up the label with the result.
 */
#include "core/ui/InBox.h"

#include "engine/base/Utf8.h"
#include "engine/text/Paragraph.h"
#include "engine/text/ShownText.h"

namespace moonharbor {

float showInBox(Label& label, std::string_view text, Size box) {
    const std::u32string shown = utf8::decode(engine::shownText(text, engine::kMessageBounds));
    // Read from the layout, not from the label, so a size reduced for an earlier message does not
    // carry over.
    const float fullSize = label.getSkin()->initialState().size;
    const engine::FittedText fitted = engine::fitParagraph(shown, fullSize, kSmallestMessageSize, box);
    label.setFontSize(fitted.fontSize);
    label.setDimensions(box.width, 0);
    label.setString(utf8::encode(fitted.text));
    return fitted.height;
}

}  // namespace moonharbor
