/*
 * Parses markup with Gumbo and flattens its tree into a list of texts, pictures and line breaks
 * for a `RichTextNode` to lay out. Size and colour pass down the tree as arguments, so a nested
 * tag can override them without touching its siblings. Each call of `setString` reads the whole
 * markup anew and replaces the elements.
 */
#include "core/ui/RichText.h"

#include <span>

#include <gumbo.h>

#include "core/ui/Label.h"
#include "core/ui/Markup.h"
#include "engine/scene/SpriteNode.h"
#include "engine/text/RichTextNode.h"

namespace moonharbor {

using engine::RichTextNode;

namespace {

constexpr float kDefaultFontSize = 20;
constexpr Size kDefaultSize{200, 200};

// Gumbo keeps its children as untyped pointers; the span gives them their type without copying.
std::span<const GumboNode* const> childrenOf(const GumboElement& element) {
    return {reinterpret_cast<const GumboNode* const*>(element.children.data), element.children.length};
}

std::string attributeOf(const GumboElement& element, const char* name, std::string_view absent = {}) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return std::string(attribute ? attribute->value : absent);
}

class HtmlReader {
public:
    explicit HtmlReader(Size breakSize) : breakSize_(breakSize) {}

    // Callable on a temporary only, because the elements are moved out and the reader is spent
    // afterwards.
    std::vector<RichTextNode::Element> read(const std::string& html, Color color) && {
        const auto destroy = [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); };
        const std::unique_ptr<GumboOutput, decltype(destroy)> document(gumbo_parse(html.c_str()), destroy);
        walk(document->root->v.element, kDefaultFontSize, color);
        return std::move(elements_);
    }

private:
    void walk(const GumboElement& element, float size, Color color) {
        // A missing or invalid value keeps the one inherited. In a font tag of size 30, an inner
        // tag with size "abc" stays at 30.
        size = Markup::parsePositive(attributeOf(element, "size")).value_or(size);
        color = Markup::parseColor(attributeOf(element, "color")).value_or(color);
        // Text is taken only directly from these tags. In others, such as the body, it is skipped,
        // though their child elements are still walked.
        const bool showsText =
            element.tag == GUMBO_TAG_P || element.tag == GUMBO_TAG_FONT || element.tag == GUMBO_TAG_A;

        for (const GumboNode* child : childrenOf(element)) {
            if (child->type == GUMBO_NODE_ELEMENT) {
                add(child->v.element, size, color);
                // Only paragraphs directly in the body end with a break; nested ones run on.
                if (element.tag == GUMBO_TAG_BODY && child->v.element.tag == GUMBO_TAG_P) addBreak();
            } else if (showsText &&
                       (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)) {
                // Unlike size and colour, the face is read from this very element, so a nested tag
                // without one returns to the default font.
                elements_.emplace_back(RichTextNode::Text{
                    child->v.text.text, attributeOf(element, "face", UI_DEFAULT_FONT), size, color});
            }
        }
    }

    void add(const GumboElement& element, float size, Color color) {
        if (element.tag == GUMBO_TAG_BR) return addBreak();
        if (element.tag != GUMBO_TAG_IMG) return walk(element, size, color);
        // A picture that cannot be loaded is left out, and the rest of the text still shows.
        if (auto picture = engine::SpriteNode::fromFile(attributeOf(element, "src")))
            elements_.emplace_back(std::move(picture));
    }

    /// An empty node of the full width pushes what follows onto a new line.
    void addBreak() {
        auto filler = std::make_shared<engine::Node>();
        filler->setContentSize(breakSize_);
        elements_.emplace_back(std::move(filler));
    }

    Size breakSize_;
    std::vector<RichTextNode::Element> elements_;
};

}  // namespace

RichText::RichText() : Control("myRich", std::make_shared<RichTextNode>()) {
    node().setAnchorPoint({0.5f, 0.5f});
    node().setContentSize(kDefaultSize);
}

void RichText::setString(const std::string& value) {
    // Size and colour are read at this moment: set the box before the text, since the breaks keep
    // the size they are built with. The colour applies wherever the markup names none.
    nodeAs<RichTextNode>().setElements(HtmlReader(getContentSize()).read(value, color_));
}

void RichText::setVerticalSpace(float value) {
    nodeAs<RichTextNode>().setVerticalSpace(value);
}

}  // namespace moonharbor
