/*
 * Shows a layout node's text by way of a TextNode. The constructor applies the skin's initial
 * state, and the getters and setters pass values on to the node, except that shadow and stroke
 * lengths are first divided by fontScale. skin_ is kept so that setState can read the text and
 * size of another state later.
 */
#include "core/ui/Label.h"

#include "engine/text/TextNode.h"

namespace moonharbor {

using engine::TextNode;

namespace {

bool isLight(Color color) {
    constexpr int kThreshold = 200;
    // All three channels must be above 200: (201, 201, 201) is light, (255, 255, 200) is not.
    return color.r > kThreshold && color.g > kThreshold && color.b > kThreshold;
}

engine::NodePtr makeText(const StateSkin& record) {
    return std::make_shared<TextNode>(record.text, std::string(UI_DEFAULT_FONT), record.size);
}

}  // namespace

// The base is initialised before skin_, so it reads the skin's name and state before the move
// empties the parameter. The body must use skin_.
Label::Label(SkinPtr skin)
    : DisplayObject(skin->name, makeText(skin->initialState())), skin_(std::move(skin)) {
    const auto& record = skin_->initialState();
    setPosition(skin_->position());
    setColor(record.color);
    setHorizontalAlignment(skin_->align.value_or(HorizontalAlignment::Left));
    // Without an alignment in the layout the text sits left and at the bottom, the layout's valign
    // is ignored and no dimensions are set.
    setVerticalAlignment(skin_->align ? skin_->valign : VerticalAlignment::Bottom);
    if (skin_->align) setDimensions(skin_->width, skin_->height);

    if (record.strokeWidth > 0) {
        // enableStroke divides by fontScale, so multiplying first gives the node the layout's own
        // width.
        enableStroke(record.strokeColor, record.strokeWidth * fontScale);
    } else if (isLight(record.color)) {
        enableShadow(record.size / 8, -record.size / 8);
    }
}

const std::string& Label::getString() const {
    return nodeAs<TextNode>().getString();
}

void Label::setString(std::string_view text) {
    nodeAs<TextNode>().setString(std::string(text));
}

Size Label::getDimensions() const {
    return nodeAs<TextNode>().getDimensions();
}

void Label::setDimensions(float width, float height) {
    nodeAs<TextNode>().setDimensions({width, height});
}

HorizontalAlignment Label::getHorizontalAlignment() const {
    return nodeAs<TextNode>().getHorizontalAlignment();
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    nodeAs<TextNode>().setHorizontalAlignment(alignment);
}

VerticalAlignment Label::getVerticalAlignment() const {
    return nodeAs<TextNode>().getVerticalAlignment();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    nodeAs<TextNode>().setVerticalAlignment(alignment);
}

float Label::getFontSize() const {
    return nodeAs<TextNode>().getFontSize();
}

void Label::setFontSize(float size) {
    nodeAs<TextNode>().setFontSize(size);
}

const std::string& Label::getFontName() const {
    return nodeAs<TextNode>().getFontName();
}

void Label::setFontName(std::string fontName) {
    nodeAs<TextNode>().setFontName(std::move(fontName));
}

void Label::setFontFillColor(Color color) {
    nodeAs<TextNode>().setFillColor(color);
}

void Label::enableShadow(float dx, float dy, float opacity, float blur) {
    nodeAs<TextNode>().enableShadow({dx / fontScale, dy / fontScale}, opacity, blur / fontScale);
}

void Label::disableShadow() {
    nodeAs<TextNode>().disableShadow();
}

void Label::enableStroke(Color color, float size) {
    nodeAs<TextNode>().enableStroke(color, size / fontScale);
}

void Label::disableStroke() {
    nodeAs<TextNode>().disableStroke();
}

void Label::setState(State state) {
    const auto* record = skin_->getStateSkin(state);
    // Asking again for the current state changes nothing, so a text set by setString since then
    // stays. A change of state replaces it, but leaves colour, stroke and shadow as they were.
    if (state == state_ || !record) return;
    state_ = state;
    setString(record->text);
    setFontSize(record->size);
}

}  // namespace moonharbor
