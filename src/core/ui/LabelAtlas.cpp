/*
 * Loads the picture of a digit strip and hands it to a `DigitsNode` before the base class is
 * built, so a missing picture fails the construction. The node then holds the text, and both
 * string methods pass straight through to it.
 */
#include "core/ui/LabelAtlas.h"

#include "engine/base/Contract.h"
#include "engine/render/TextureCache.h"
#include "engine/text/DigitsNode.h"

namespace moonharbor {

using engine::DigitsNode;

namespace {

engine::NodePtr makeDigits(const std::string& source, Size strip) {
    const auto path = "res/common/number/" + source + ".png";
    auto texture = engine::TextureCache::getInstance().addImage(path);
    if (!texture) fail("missing digit strip: " + path);
    // A strip of 200 by 30 is cut into ten cells of 20 by 30, the first of them standing for '0'.
    return std::make_shared<DigitsNode>(std::move(texture), Size{strip.width / 10, strip.height}, '0');
}

}  // namespace

LabelAtlas::LabelAtlas(const std::string& source, Size strip, std::string labelName)
    : DisplayObject(std::move(labelName), makeDigits(source, strip)) {
    // Bottom centre: a longer number grows evenly to both sides.
    setAnchorPoint(0.5f, 0);
}

LabelAtlas::LabelAtlas(const SkinPtr& skin)
    : LabelAtlas(skin->initialState().source, {skin->initialState().width, skin->initialState().height},
                 skin->name) {
    setPosition(skin->position());
}

const std::string& LabelAtlas::getString() const {
    return nodeAs<DigitsNode>().getString();
}

void LabelAtlas::setString(const std::string& text) {
    nodeAs<DigitsNode>().setString(text);
}

}  // namespace moonharbor
