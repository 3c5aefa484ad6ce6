#include "engine/input/EditBoxNode.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/scene/ColorNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceNode.h"
#include "engine/scene/ScissorNode.h"
#include "engine/text/TextNode.h"

namespace moonharbor::engine {
namespace {

constexpr float kPadding = 12;
constexpr float kLineWidth = 4;  // of the caret and the composition's underline
constexpr float kDefaultFontSize = 40;
constexpr double kBlinkSeconds = 0.53;
constexpr std::uint8_t kPlaceHolderOpacity = 120;

std::u32string printable(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7F; });
    return characters;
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
    EditBoxNode::setContentSize(size);
}

std::string EditBoxNode::getText() const {
    return utf8::encode(text_);
}

void EditBoxNode::setText(const std::string& text) {
    text_ = printable(text);
    caretIndex_ = text_.size();
    composition_.clear();
    refresh();
}

void EditBoxNode::setFont(const std::string& name, float size) {
    label_->setFontName(name);
    label_->setFontSize(size);
    refresh();
}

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
    if (std::exchange(editing_, editing) == editing) return;
    composition_.clear();
    refresh();
    raise(editing ? EditEvent::Began : EditEvent::Ended);
}

void EditBoxNode::placeCaret(Vec2 world) {
    if (!composition_.empty()) return;
    float remaining = label_->convertToNodeSpace(world).x;
    for (caretIndex_ = 0; caretIndex_ < text_.size(); ++caretIndex_) {
        const float width = measureText({&text_[caretIndex_], 1}, label_->getFontSize());
        if (remaining < width / 2) break;
        remaining -= width;
    }
    refresh();
}

void EditBoxNode::insert(const std::string& text) {
    std::u32string added = printable(text);
    if (maxLength_ > 0)
        added.resize(std::clamp<std::ptrdiff_t>(maxLength_ - std::ssize(text_), 0, std::ssize(added)));
    text_.insert(caretIndex_, added);
    caretIndex_ += added.size();
    composition_.clear();
    refresh();
    if (!added.empty()) raise(EditEvent::Changed);
}

void EditBoxNode::compose(const std::string& text) {
    composition_ = printable(text);
    refresh();
}

void EditBoxNode::press(EditKey key) {
    if (!composition_.empty()) return;  // the keys belong to the input method meanwhile
    switch (key) {
        case EditKey::Left: caretIndex_ -= caretIndex_ > 0; break;
        case EditKey::Right: caretIndex_ += caretIndex_ < text_.size(); break;
        case EditKey::Home: caretIndex_ = 0; break;
        case EditKey::End: caretIndex_ = text_.size(); break;
        case EditKey::Backspace:
            if (caretIndex_ > 0) erase(caretIndex_ - 1);
            break;
        case EditKey::Delete:
            if (caretIndex_ < text_.size()) erase(caretIndex_);
            break;
        case EditKey::Return:
            Director::getInstance().setFocus(nullptr);
            raise(EditEvent::Return);
            break;
    }
    refresh();
}

void EditBoxNode::erase(std::size_t index) {
    text_.erase(index, 1);
    caretIndex_ = index;
    raise(EditEvent::Changed);
}

void EditBoxNode::raise(EditEvent event) {
    if (const auto handler = handler_) Director::getInstance().guard([&] { handler(event); });
}

void EditBoxNode::refresh() {
    const std::u32string shown = std::u32string(text_).insert(caretIndex_, composition_);
    label_->setString(shown.empty() ? placeHolder_ : utf8::encode(shown));
    label_->setOpacity(shown.empty() ? kPlaceHolderOpacity : 255);

    // A text wider than the box slides left just far enough to keep the caret in view.
    const float fontSize = label_->getFontSize();
    const float composed = measureText(composition_, fontSize);
    const float caret = measureText({text_.data(), caretIndex_}, fontSize) + composed;
    const Size view = viewport_->getContentSize();
    const Vec2 start{editing_ ? std::min(view.width - kLineWidth - caret, 0.f) : 0, view.height / 2};
    label_->setPosition(start);
    underline_->setPosition(start + Vec2{caret - composed, -fontSize * kLineHeight / 2});
    underline_->setContentSize({composed, kLineWidth});
    caret_->setPosition(start + Vec2{caret, 0});
    caret_->setContentSize({kLineWidth, fontSize * 1.1f});

    using namespace actions;
    caret_->setVisible(editing_);
    caret_->stopAllActions();
    if (editing_)
        caret_->runAction(
            repeatForever(sequence(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show())));
}

}  // namespace moonharbor::engine
