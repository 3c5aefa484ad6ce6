// A text in design units, anchored at its centre. Glyphs are rasterised at the size they have on screen, so
// it is crisp at any scale. The node's colour tints the fill, not the stroke or the shadow, nor an emoji.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace moonharbor::engine {

class TextNode : public Node {
public:
    /// Every font name stands for the game's one typeface.
    TextNode(std::string text, std::string fontName, float fontSize);

    /// "\r", "\n" and "\r\n" each end a line.
    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    float getFontSize() const { return format_.fontSize; }
    void setFontSize(float size);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }

    /// A width wraps the lines; a side of 0 follows the text; text taller than the box overflows it.
    Size getDimensions() const { return format_.box; }
    void setDimensions(Size dimensions);
    HAlign getHorizontalAlignment() const { return format_.horizontal; }
    void setHorizontalAlignment(HAlign alignment);
    VAlign getVerticalAlignment() const { return format_.vertical; }
    void setVerticalAlignment(VAlign alignment);

    void setFillColor(Color color) { change(fill_, color); }

    /// A black shadow; `opacity` is 0 to 1.
    void enableShadow(Vec2 offset, float opacity, float blur);
    void disableShadow() { change(shadow_, {}); }
    void enableStroke(Color color, float size);
    void disableStroke() { change(stroke_, {}); }

    /// The size of the text or its box, whatever setContentSize was given.
    Size getContentSize() const override;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    NodePtr clonePicture() const override;

private:
    struct Shadow {
        Vec2 offset;
        float opacity = 0;
        float blur = 0;
        friend bool operator==(const Shadow&, const Shadow&) = default;
    };

    struct Stroke {
        Color color;
        float size = 0;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };

    const TextLayout& layout() const;
    /// A silhouette layer draws pictures in colour in the layer's colour.
    void drawLayer(Canvas& canvas, const DrawState& state, Color color, float stroke, float blur,
                   bool silhouette) const;

    std::string text_;
    std::string fontName_;
    TextFormat format_;
    Color fill_;
    std::optional<Shadow> shadow_;
    std::optional<Stroke> stroke_;
    mutable std::optional<TextLayout> layout_;  // made when first needed
};

}  // namespace moonharbor::engine
