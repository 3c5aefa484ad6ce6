/*
 * Lays the elements out afresh whenever they, the spacing or the size change. A Flow takes them in
 * order, cuts texts into one TextNode per line and collects the pieces, which then become
 * children. Pieces get their x when added, but their height on the page only when their line ends,
 * since a later piece may still make the line higher.
 */
#include "engine/text/RichTextNode.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextNode.h"

namespace moonharbor::engine {
namespace {

/// Places pieces one after another.
class Flow {
public:
    Flow(Size area, float verticalSpace)
        : width_(area.width), top_(area.height), verticalSpace_(verticalSpace) {}

    void add(const NodePtr& piece) {
        piece->setAnchorPoint({});
        const Size size = piece->getBoundingBox().size();
        // A piece wider than the whole area still goes on an empty line, as breaking before it
        // would gain nothing.
        if (used_ > 0 && used_ + size.width > width_ + kSlack) endLine();
        piece->setPosition({std::exchange(used_, used_ + size.width), 0});
        height_ = std::max(height_, size.height);
        pieces_.push_back(piece);
    }

    void add(const RichTextNode::Text& run) {
        std::u32string characters = utf8::decode(run.text);
        std::ranges::replace_if(
            characters, [](char32_t c) { return c == U'\r' || c == U'\n'; }, U' ');
        // Shaped once for the whole run; fitLine() is given the place in it where the rest begins.
        const ShapedText shaped = ShapedText::of(characters);
        for (std::u32string_view rest = characters; !rest.empty();) {
            if (used_ > 0 && measureText(rest.substr(0, 1), run.fontSize) > width_ - used_ + kSlack)
                endLine();
            const std::size_t start = characters.size() - rest.size();
            std::u32string_view part =
                rest.substr(0, fitLine(characters, shaped, start, run.fontSize, width_ - used_));
            rest.remove_prefix(part.size());
            // Spaces go only where the line breaks. Those at the end of the run stay, to part it
            // from the next element.
            while (!rest.empty() && part.ends_with(U' '))
                part.remove_suffix(1);

            const auto piece = std::make_shared<TextNode>(utf8::encode(part), run.fontName, run.fontSize);
            piece->setColor(run.color);
            add(piece);
            if (!rest.empty()) endLine();
        }
    }

    std::vector<NodePtr> finish() && {
        // The last line has no successor to end it, and its pieces would otherwise stay at height
        // 0.
        endLine();
        return std::move(pieces_);
    }

private:
    static constexpr float kSlack = 0.01f;

    void endLine() {
        for (; placed_ < pieces_.size(); ++placed_) {
            pieces_[placed_]->setPosition({pieces_[placed_]->getPosition().x, top_ - height_});
        }
        top_ -= height_ + verticalSpace_;
        used_ = height_ = 0;
    }

    float width_;
    float top_;
    float verticalSpace_;
    float used_ = 0;
    float height_ = 0;
    std::vector<NodePtr> pieces_;
    std::size_t placed_ = 0;  // the pieces of the lines that have ended
};

}  // namespace

void RichTextNode::setElements(std::vector<Element> elements) {
    elements_ = std::move(elements);
    arrange();
}

void RichTextNode::setVerticalSpace(float space) {
    verticalSpace_ = space;
    arrange();
}

void RichTextNode::setContentSize(Size size) {
    // Comes first, because arrange() reads the width and height back from the node.
    Node::setContentSize(size);
    arrange();
}

void RichTextNode::arrange() {
    // The old pieces leave before the new ones come: a node given as an element is the same object
    // in both lists, while texts get new nodes.
    for (const NodePtr& piece : pieces_)
        piece->removeFromParent(Cleanup::No);
    Flow flow(getContentSize(), verticalSpace_);
    for (const Element& element : elements_) {
        std::visit([&](const auto& content) { flow.add(content); }, element);
    }
    pieces_ = std::move(flow).finish();
    for (const NodePtr& piece : pieces_)
        addChild(piece);
}

}  // namespace moonharbor::engine
