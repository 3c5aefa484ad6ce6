/*
 * Keeps a text's layout until a setter changes the string, font size, box or an alignment;
 * colours, shadow and stroke leave it alone. Drawing goes over that one layout from back to front:
 * shadow, stroke, fill. Each is a pass of drawLayer, which picks a raster size from the scale on
 * screen, asks the atlas for each glyph in view and places it.
 */
#include "engine/text/TextNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/text/GlyphAtlas.h"

namespace moonharbor::engine {
namespace {

/// Larger glyphs are magnified from this size, in pixels.
constexpr float kLargestRaster = 256;

/// Sizes come in steps, so that a text being scaled does not fill the atlas with near-copies.
float roundTo(float step, float value) {
    // With a step of 0.5, 23.3 becomes 23.5.
    return std::round(value / step) * step;
}

// White leaves the other colour as it is. The products are taken as ints, since 200 * 200 would
// not fit a byte; it gives 156, rounded down.
Color multiply(Color a, Color b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b)};
}

}  // namespace

TextNode::TextNode(std::string text, std::string fontName, float fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), format_{fontSize} {
    setAnchorPoint({0.5f, 0.5f});
}

void TextNode::setString(const std::string& text) {
    if (change(text_, text)) layout_.reset();
}

void TextNode::setFontSize(float size) {
    if (change(format_.fontSize, size)) layout_.reset();
}

void TextNode::setDimensions(Size dimensions) {
    if (change(format_.box, dimensions)) layout_.reset();
}

void TextNode::setHorizontalAlignment(HAlign alignment) {
    if (change(format_.horizontal, alignment)) layout_.reset();
}

void TextNode::setVerticalAlignment(VAlign alignment) {
    if (change(format_.vertical, alignment)) layout_.reset();
}

void TextNode::enableShadow(Vec2 offset, float opacity, float blur) {
    change(shadow_, {Shadow{offset, std::clamp(opacity, 0.f, 1.f), std::max(blur, 0.f)}});
}

void TextNode::enableStroke(Color color, float size) {
    change(stroke_, {Stroke{color, std::max(size, 0.f)}});
}

Size TextNode::getContentSize() const {
    return layout().size;
}

// The layout holds no view of the decoded text, which may go once it is made. The reference
// returned is good until a setter resets the layout.
const TextLayout& TextNode::layout() const {
    if (!layout_) layout_ = TextLayout::of(utf8::decode(text_), format_);
    return *layout_;
}

void TextNode::draw(Canvas& canvas, const DrawState& state) {
    const float stroke = stroke_ ? stroke_->size : 0;
    if (shadow_) {
        // The offset is applied inside the node's transform, so the shadow turns and scales with
        // the text. It also takes the stroke's width, to match the outlined shape.
        const DrawState shifted{state.transform * Transform::translation(shadow_->offset),
                                state.opacity * shadow_->opacity};
        drawLayer(canvas, shifted, {0, 0, 0}, stroke, shadow_->blur, true);
    }
    if (stroke_ && stroke > 0) drawLayer(canvas, state, stroke_->color, stroke, 0, true);
    drawLayer(canvas, state, multiply(fill_, getColor()), 0, 0, false);
}

void TextNode::drawLayer(Canvas& canvas, const DrawState& state, Color color, float stroke, float blur,
                         bool silhouette) const {
    Brush paint = brush(state);
    const Transform toPixels = paint.transform;
    const Vec2 scale = toPixels.scale();
    const float shownSize = format_.fontSize * std::max(scale.x, scale.y);
    // Written as a negation so that NaN is turned away too. It also keeps a font size of 0 from
    // reaching the division below.
    if (!(shownSize >= 1)) return;

    // A font size of 20 at scale 1.62 shows at 32.4 pixels and is rasterised at 32.5, or 1.625
    // texels a unit; a stroke of 2 is then 3.25 texels. At scale 20 the raster stops at 256.
    const float size = roundTo(0.5f, std::min(shownSize, kLargestRaster));
    const float texelsPerUnit = size / format_.fontSize;
    const GlyphStyle style{size, roundTo(0.25f, stroke * texelsPerUnit),
                           static_cast<int>(blur * texelsPerUnit), silhouette};

    // Upright text is laid texel on pixel; any other goes through the transform.
    const bool snapped = toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 &&
                         std::abs(toPixels.a - toPixels.d) < 1e-3f && shownSize <= kLargestRaster;
    // Two font sizes to each side of the pen leave ample room for a glyph and its stroke. The test
    // comes before the atlas is asked, so a letter out of view requests no glyph.
    const float reach = shownSize * 2;
    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    for (const TextLayout::Letter& letter : layout().letters) {
        const Vec2 pen = toPixels.apply(letter.pen);
        if (!canvas.shows({pen.x - reach, pen.y - reach, 2 * reach, 2 * reach})) continue;
        // A snapped glyph keeps its raster size and moves to a whole pixel. Any other is first
        // shrunk from texels to design units, then taken to pixels with the rest of the node.
        paint.transform = snapped ? Transform::translation({std::round(pen.x), std::round(pen.y)})
                                  : toPixels * Transform{1 / texelsPerUnit, 0,           0, 1 / texelsPerUnit,
                                                         letter.pen.x,      letter.pen.y};
        const auto& [frame, bearing, colored] = atlas.get(letter.glyph, style);
        // A picture in colour is not tinted, but fades with the text.
        paint.color = colored ? Color{255, 255, 255} : color;
        canvas.drawFrame(frame, {bearing.x, bearing.y, frame.rect.width, frame.rect.height}, paint);
    }
}

// The constructor's format is replaced whole, to bring the box and alignments along. The copy has
// no layout yet and makes its own when first asked.
NodePtr TextNode::clonePicture() const {
    auto copy = std::make_shared<TextNode>(text_, fontName_, format_.fontSize);
    copy->format_ = format_;
    copy->fill_ = fill_;
    copy->shadow_ = shadow_;
    copy->stroke_ = stroke_;
    return copy;
}

}  // namespace moonharbor::engine
