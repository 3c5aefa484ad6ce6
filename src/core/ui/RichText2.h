// Lays out text with a small tag language of its own, one Label per run, hanging below its origin:
//     plain<font size='30' color='255,0,0'>red</font><br></br><img src='res/a.png' scale='0.5'></img>
// Tags do not nest, and one without a closing tag is shown as text.
#pragma once

#include <optional>
#include <string_view>

#include "core/base/Control.h"

namespace moonharbor {

class RichText2 : public Control {
public:
    RichText2();

    /// These apply from the next setString on. Without a text width nothing wraps and no height is kept.
    void setTextWidth(float width) { textWidth_ = width; }
    void setVerticalSpace(float value) { verticalSpace_ = value; }
    void setFontSize(float size) { fontSize_ = size; }
    void setFontColor(Color color) { fontColor_ = color; }
    void setShadow(bool shadow) { isShadow_ = shadow; }

    void setString(std::string_view txt);
    Size getContentSize() const override;

    /// Makes the text stand above the origin instead.
    void reverse();

private:
    void addTagged(std::string_view tag, std::string_view content);
    void addRun(std::string_view text, float size, Color color);
    void addPiece(std::u32string_view text, float size, Color color);
    void addImage(const std::string& src, float scale);
    void growLine(float height);
    void breakLine();
    void openLine();

    Control& container_;
    Control* line_ = nullptr;  // a child of the container; its origin is the line's bottom-left corner

    std::optional<float> textWidth_;
    float verticalSpace_ = 0;
    float fontSize_ = 20;
    Color fontColor_;
    bool isShadow_ = true;

    float curWidth_ = 0;       // of the open line
    float maxCharHeight_ = 0;  // of the open line
    float curHeight_ = 0;      // of the closed lines with their spacing
};

}  // namespace moonharbor
