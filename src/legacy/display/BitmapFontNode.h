// One line of ASCII text in a bitmap font. The font's file is text: a "common" line with `lineHeight`, a
// "page" line with the picture's `file`, and a "char" line for each glyph.
#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::legacy {

class BitmapFontNode : public engine::Node {
public:
    /// Throws with the name of a font that is missing or malformed.
    explicit BitmapFontNode(const std::string& fontFile);

    const std::string& getString() const { return text_; }
    /// Characters that the font lacks are left out.
    void setString(std::string text);

private:
    struct Glyph {
        engine::SpriteFrame frame;
        float advance = 0;
    };

    void draw(engine::Canvas& canvas, const engine::DrawState& state) override;

    std::map<char, Glyph> glyphs_;
    float lineHeight_ = 0;
    std::string text_;
};

}  // namespace moonharbor::legacy
