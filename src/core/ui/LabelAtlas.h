// A number drawn from a strip of the ten digits, centred above its position.
#pragma once

#include <concepts>
#include <string>

#include "core/base/DisplayObject.h"
#include "core/base/Skin.h"

namespace moonharbor {

class LabelAtlas : public DisplayObject {
public:
    /// `source` names a strip in "res/common/number/", and `strip` is the whole strip's size.
    LabelAtlas(const std::string& source, Size strip, std::string labelName = "LabelAtlas");
    explicit LabelAtlas(const SkinPtr& skin);

    const std::string& getString() const;
    void setString(const std::string& text);
    void setString(std::integral auto number) { setString(std::to_string(number)); }
};

}  // namespace moonharbor
