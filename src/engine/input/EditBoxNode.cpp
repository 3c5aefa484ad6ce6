/*
 * Edits one line of text, held as code points with a caret index that stays on the edges of
 * grapheme clusters. The input method's unfinished text lives apart in composition_: it is shown
 * at the caret, but getText() leaves it out until insert() brings the final text. Methods change
 * these fields first and then call refresh(), which derives the label, caret, underline and scroll
 * position from them. Events go out through raise(), for edits by insert() and erase() but not for
 * setText().
 */
#include "engine/input/EditBoxNode.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/scene/ColorNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceNode.h"
#include "engine/scene/ScissorNode.h"
#include "engine/text/Graphemes.h"
#include "engine/text/ShownText.h"
#include "engine/text/TextNode.h"

namespace moonharbor::engine {
namespace {

constexpr float kPadding = 12;
constexpr float kLineWidth = 4;  // of the caret and the composition's underline
constexpr float kDefaultFontSize = 40;
constexpr double kBlinkSeconds = 0.53;
constexpr std::uint8_t kPlaceHolderOpacity = 120;

/// The printable characters of a text, in at most `clusters` clusters when that is above 0. A cluster keeps
/// only the characters that one can show, so that a pile of marks from outside cannot swell the box.
std::u32string printable(const std::string& text, int clusters) {
    std::u32string characters = utf8::decode(text);
    // Line breaks and tabs go too, which keeps the text on one line.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7F; });
    std::u32string kept;
    std::size_t start = 0;
    for (int taken = 0; start < characters.size() && (clusters <= 0 || taken < clusters); ++taken) {
        const std::size_t end = graphemes::next(characters, start);
        // `start` still moves to the cluster's real end, so the characters past the cap are
        // dropped rather than counted as a new cluster.
        kept.append(characters, start, std::min(end - start, kCharactersPerCluster));
        start = end;
    }
    return kept;
}

/// `index` where a cluster begins there, or else the end of the cluster that holds it.
std::size_t clusterEnd(std::u32string_view text, std::size_t index) {
    const std::size_t start = graphemes::startOf(text, index);
    return start == index ? index : graphemes::next(text, start);
}

}  // namespace

EditBoxNode::EditBoxNode(Size size, std::optional<SpriteFrame> background)
    : viewport_(std::make_shared<ScissorNode>()),
      label_(std::make_shared<TextNode>("", "", kDefaultFontSize)),
      caret_(std::make_shared<ColorNode>(Color{}, Size{})),
      underline_(std::make_shared<ColorNode>(Color{}, Size{})) {
    if (background) {
        background_ = std::make_shared<NineSliceNode>(std::move(*background), Rect{});
        background_->setAnchorPoint({});
        addChild(background_);
    }
    addChild(viewport_);
    for (const NodePtr& part : {NodePtr(label_), caret_, underline_}) {
        part->setAnchorPoint({0, 0.5f});
        viewport_->addChild(part);
    }
    setAnchorPoint({0.5f, 0.5f});
    // Comes last, because it sizes the background and refreshes the parts made above.
    EditBoxNode::setContentSize(size);
}

std::string EditBoxNode::getText() const {
    return utf8::encode(text_);
}

void EditBoxNode::setText(const std::string& text) {
    text_ = printable(text, maxLength_);
    caretIndex_ = text_.size();
    composition_.clear();
    refresh();
}

void EditBoxNode::setMaxLength(int clusters) {
    maxLength_ = clusters;
    // Zero or less means no limit, so the text stays as it is.
    if (clusters <= 0) return;
    text_.resize(graphemes::prefix(text_, static_cast<std::size_t>(clusters)));
    caretIndex_ = std::min(caretIndex_, text_.size());
    refresh();
}

void EditBoxNode::setFont(const std::string& name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
    refresh();
}

// The placeholder is drawn by the same label, so it takes this colour as well, as do the caret and
// the underline; the background keeps its own.
void EditBoxNode::setFontColor(Color color) {
    for (const NodePtr& part : viewport_->getChildren())
        part->setColor(color);
}

void EditBoxNode::setPlaceHolder(const std::string& text) {
    placeHolder_ = text;
    refresh();
}

void EditBoxNode::setContentSize(Size size) {
    Node::setContentSize(size);
    if (background_) background_->setContentSize(size);
    viewport_->setPosition({kPadding, 0});
    viewport_->setContentSize({size.width - 2 * kPadding, size.height});
    refresh();
}

void EditBoxNode::setEditing(bool editing) {
    // exchange() yields the former state, so setting the same state twice neither drops a
    // composition nor raises an event.
    if (std::exchange(editing_, editing) == editing) return;
    composition_.clear();
    refresh();
    raise(editing ? EditEvent::Began : EditEvent::Ended);
}

// Goes past each cluster whose middle lies at or left of the point. With clusters 20 wide and a
// point at 27, the first leaves 7, which is less than 10, so the caret lands after the first.
// During a composition the label shows characters that text_ lacks, and the widths would not
// match.
void EditBoxNode::placeCaret(Vec2 world) {
    if (!composition_.empty()) return;
    float remaining = label_->convertToNodeSpace(world).x;
    for (caretIndex_ = 0; caretIndex_ < text_.size();) {
        const std::size_t end = graphemes::next(text_, caretIndex_);
        const float width = measureText(std::u32string_view(text_).substr(caretIndex_, end - caretIndex_),
                                        label_->getFontSize());
        if (remaining < width / 2) break;
        remaining -= width;
        caretIndex_ = end;
    }
    refresh();
}

void EditBoxNode::insert(const std::string& text) {
    std::u32string added = printable(text, maxLength_);
    // What is added may join the clusters beside the caret, so the limit is judged on the whole text.
    const auto overLimit = [&] {
        const std::u32string joined = text_.substr(0, caretIndex_) + added + text_.substr(caretIndex_);
        return graphemes::count(joined) > static_cast<std::size_t>(maxLength_);
    };
    // Drops clusters from the end of the addition, never from the text already there: with a limit
    // of 5 and 4 clusters present, "abc" usually shrinks to "a". maxLength_ is tested first, or a
    // box without a limit would refuse everything.
    while (maxLength_ > 0 && !added.empty() && overLimit())
        added.resize(graphemes::previous(added, added.size()));
    text_.insert(caretIndex_, added);
    // A mark after the caret may have joined the last added character, so the index alone could
    // fall inside a cluster.
    caretIndex_ = clusterEnd(text_, caretIndex_ + added.size());
    composition_.clear();
    refresh();
    // An addition cut down to nothing changes no text and raises nothing, though the composition
    // has ended all the same.
    if (!added.empty()) raise(EditEvent::Changed);
}

void EditBoxNode::compose(const std::string& text) {
    // No limit here, as this text is provisional; insert() applies it to what is finally entered.
    composition_ = printable(text, 0);
    refresh();
}

void EditBoxNode::press(EditKey key) {
    if (!composition_.empty()) return;  // the keys belong to the input method meanwhile
    switch (key) {
        case EditKey::Left: caretIndex_ = graphemes::previous(text_, caretIndex_); break;
        case EditKey::Right:
            if (caretIndex_ < text_.size()) caretIndex_ = graphemes::next(text_, caretIndex_);
            break;
        case EditKey::Home: caretIndex_ = 0; break;
        case EditKey::End: caretIndex_ = text_.size(); break;
        case EditKey::Backspace:
            if (caretIndex_ > 0) erase(graphemes::previous(text_, caretIndex_), caretIndex_);
            break;
        case EditKey::Delete:
            if (caretIndex_ < text_.size()) erase(caretIndex_, graphemes::next(text_, caretIndex_));
            break;
        case EditKey::Return:
            // Focus is given up before the event, so a handler that focuses another node has the
            // last word.
            Director::getInstance().setFocus(nullptr);
            raise(EditEvent::Return);
            break;
    }
    refresh();
}

// Needs `from` and `to` on cluster edges, with `from` before `to`. press() refreshes afterwards,
// so a handler of Changed runs before the label is updated but already finds the new text and
// caret.
void EditBoxNode::erase(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    // The clusters on either side may join, as two halves of a flag do.
    caretIndex_ = graphemes::startOf(text_, from);
    raise(EditEvent::Changed);
}

void EditBoxNode::raise(EditEvent event) {
    // Calls a copy, so that a handler which replaces handler_ does not destroy itself while it
    // runs.
    if (const auto handler = handler_) Director::getInstance().guard([&] { handler(event); });
}

void EditBoxNode::refresh() {
    const std::u32string shown = std::u32string(text_).insert(caretIndex_, composition_);
    label_->setString(shown.empty() ? placeHolder_ : utf8::encode(shown));
    label_->setOpacity(shown.empty() ? kPlaceHolderOpacity : 255);

    // A text wider than the box slides left just far enough to keep the caret in view.
    const float fontSize = label_->getFontSize();
    const float composed = measureText(composition_, fontSize);
    // The caret stands behind the composition, which is inserted at caretIndex_.
    const float caret = measureText({text_.data(), caretIndex_}, fontSize) + composed;
    const Size view = viewport_->getContentSize();
    // In a view 176 wide with the caret at 200, the start is 176 - 4 - 200 = -28, which puts the
    // caret at 172 with its full width inside. Without editing, the text shows from its beginning.
    const Vec2 start{editing_ ? std::min(view.width - kLineWidth - caret, 0.f) : 0, view.height / 2};
    label_->setPosition(start);
    underline_->setPosition(start + Vec2{caret - composed, -fontSize * kLineHeight / 2});
    underline_->setContentSize({composed, kLineWidth});
    caret_->setPosition(start + Vec2{caret, 0});
    caret_->setContentSize({kLineWidth, fontSize * 1.1f});

    using namespace actions;
    caret_->setVisible(editing_);
    // Without this, each refresh would add another blink to those running. The new one begins with
    // a delay, so the caret stays solid for a moment after every change.
    caret_->stopAllActions();
    if (editing_)
        caret_->runAction(
            repeatForever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
}

}  // namespace moonharbor::engine
