// Shows a text with the equally wide pictures of a strip, such as the digits 0 to 9.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class DigitsNode : public Node {
public:
    /// `first` is the character of the strip's leftmost picture. Characters it lacks leave a gap.
    DigitsNode(TexturePtr strip, Size glyph, char first);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    TexturePtr strip_;
    Size glyph_;
    char first_;
    std::string text_;
};

}  // namespace moonharbor::engine
