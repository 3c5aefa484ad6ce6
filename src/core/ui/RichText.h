// Shows a subset of HTML: the text of p, font and a elements (with color="r,g,b", size and face), img and br.
// Lines wrap at the control's width and hang from its top; give it a height of 0, since every line break is
// as high as the control.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class RichText : public Control {
public:
    RichText();

    /// Replaces what is shown. Malformed markup shows what can be read.
    void setString(const std::string& value);

    /// For text that names no colour, from the next setString on; black at first.
    void setColor(Color color) { color_ = color; }
    void setVerticalSpace(float value);

    /// The anchor stays at the centre.
    void setAnchorPoint(float, float) = delete;

private:
    Color color_{0, 0, 0};
};

}  // namespace moonharbor
