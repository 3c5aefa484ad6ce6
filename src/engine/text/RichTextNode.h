// Flows texts and other nodes into lines as wide as its content size, hanging from its top. A line is as
// high as its highest piece, and the pieces stand on its bottom. Anchored at its centre.
#pragma once

#include <string>
#include <variant>

#include "engine/scene/Node.h"

namespace moonharbor::engine {

class RichTextNode : public Node {
public:
    struct Text {
        std::string text;
        std::string fontName;
        float fontSize = 0;
        Color color;
    };

    using Element = std::variant<Text, NodePtr>;

    RichTextNode() { setAnchorPoint({0.5f, 0.5f}); }

    void setElements(std::vector<Element> elements);
    void setVerticalSpace(float space);
    void setContentSize(Size size) override;

private:
    void arrange();

    std::vector<Element> elements_;
    std::vector<NodePtr> pieces_;
    float verticalSpace_ = 0;
};

}  // namespace moonharbor::engine
