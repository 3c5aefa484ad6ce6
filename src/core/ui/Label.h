// The text leaf. It takes the size of its text unless it is given a text box.
// `setFontFillColor` colours the glyphs alone, while `setColor` tints the whole label, its stroke with it.
// The texts of this client are tinted whole or by their layouts; a text whose outline and fill differ in
// colour, changed by code, would set both.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/base/DisplayObject.h"
#include "core/base/Skin.h"

namespace moonharbor {

/// The engine resolves this name to Noto Sans CJK SC.
inline constexpr std::string_view UI_DEFAULT_FONT = "DFYuanW7-GBK.ttf";

class Label : public DisplayObject {
public:
    /// Shadows and strokes are given in units of this fraction of a design pixel.
    static constexpr float fontScale = 2;

    explicit Label(SkinPtr skin);

    const SkinPtr& getSkin() const { return skin_; }

    const std::string& getString() const;
    void setString(std::string_view text);
    void setString(std::integral auto number) { setString(std::to_string(number)); }

    /// A width wraps the lines; a side of 0 follows the text.
    Size getDimensions() const;
    void setDimensions(float width, float height);
    HorizontalAlignment getHorizontalAlignment() const;
    void setHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment getVerticalAlignment() const;
    void setVerticalAlignment(VerticalAlignment alignment);

    float getFontSize() const;
    void setFontSize(float size);
    const std::string& getFontName() const;
    void setFontName(std::string fontName);

    Color getColor() const { return node().getColor(); }
    void setColor(Color color) { node().setColor(color); }
    void setFontFillColor(Color color);
    void enableShadow(float dx, float dy, float opacity = 0.6f, float blur = 0);
    void disableShadow();
    void enableStroke(Color color, float size);
    void disableStroke();

    State getState() const { return state_; }
    /// Takes the text and size of the record that names `state`, when there is one.
    void setState(State state);

private:
    SkinPtr skin_;
    State state_ = State::Normal;
};

}  // namespace moonharbor
