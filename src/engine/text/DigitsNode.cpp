/*
 * Sets a text on a fixed pitch: setString sizes the node, and draw finds each picture by the
 * character's distance from the strip's first.
 */
#include "engine/text/DigitsNode.h"

#include "engine/base/Contract.h"
#include "engine/render/Canvas.h"

namespace moonharbor::engine {

DigitsNode::DigitsNode(TexturePtr strip, Size glyph, char first)
    : strip_(std::move(strip)), glyph_(glyph), first_(first) {
    require(strip_ != nullptr, "a digit strip needs a picture");
}

void DigitsNode::setString(const std::string& text) {
    change(text_, text);
    setContentSize({glyph_.width * static_cast<float>(text_.size()), glyph_.height});
}

void DigitsNode::draw(Canvas& canvas, const DrawState& state) {
    const Brush paint = brush(state);
    Rect place{0, 0, glyph_.width, glyph_.height};
    for (const char character : text_) {
        const Rect picture{static_cast<float>(character - first_) * glyph_.width, 0, glyph_.width,
                           glyph_.height};
        // With pictures 20 wide from '0', '7' is cut at 140. In a strip 200 wide, ':' would centre
        // on 210 and is skipped, while testing the centre keeps '9' even if the strip is a pixel
        // short.
        if (picture.x >= 0 && picture.center().x < strip_->getSize().width) {
            canvas.drawFrame(SpriteFrame::part(strip_, picture), place, paint);
        }
        place.x += glyph_.width;
    }
}

}  // namespace moonharbor::engine
