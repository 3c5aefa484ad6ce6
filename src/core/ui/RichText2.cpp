/*
 * Cuts a marked-up string into units, turns them into labels and images on an open line, and
 * starts a new line when the text width is exceeded or a tag asks for it. setString drives this:
 * it clears the old lines, then sends plain text to addRun and tags to addTagged, which leads on
 * to addRun, addImage or breakLine. They share curWidth_, maxCharHeight_ and curHeight_ as the pen
 * position, so a piece has to be added before its line is broken.
 */
#include "core/ui/RichText2.h"

#include <algorithm>
#include <cctype>

#include "core/base/Sprite.h"
#include "core/base/UiState.h"
#include "core/ui/Label.h"
#include "core/ui/Markup.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace moonharbor {

namespace {

constexpr auto npos = std::string_view::npos;

/// Pieces start as white labels of this size, and so all get the same shadow.
constexpr float kTemplateSize = 20;
constexpr float kGapAfterWrappedImage = 2;

// setString removes lines by name, so they need names of their own; the counter in UiState moves
// on with every call.
std::string numbered(const char* prefix) {
    return prefix + std::to_string(UiState::getInstance().labelIndex++);
}

// The views point into the string given to setString and hold only while it lives. The tag keeps
// its angle brackets.
struct Unit {
    std::string_view before;
    std::string_view tag;
    std::string_view content;
};

/// Takes everything up to the end of the first tag that is closed.
std::optional<Unit> takeUnit(std::string_view& markup) {
    for (auto open = markup.find('<'); open != npos; open = markup.find('<', open + 1)) {
        const auto tagEnd = markup.find('>', open);
        if (tagEnd == npos) break;
        const auto closing = markup.find("</", tagEnd);
        const auto end = markup.find('>', tagEnd + 1);
        // The closing tag must start before the next closing bracket. Otherwise this tag stays in
        // the text before a later unit. The name in the closing tag is not compared.
        if (end == npos || closing > end) continue;

        const Unit unit{markup.substr(0, open), markup.substr(open, tagEnd + 1 - open),
                        markup.substr(tagEnd + 1, closing - tagEnd - 1)};
        markup.remove_prefix(end + 1);
        return unit;
    }
    return std::nullopt;
}

/// The value of name='value'; empty when the tag has none.
std::string attributeOf(std::string_view tag, const std::string& name) {
    const std::string lead = name + "='";
    // Starting at 1 keeps tag[at - 1] inside the tag; wholeName makes a search for size pass over
    // fontsize.
    for (auto at = tag.find(lead, 1); at != npos; at = tag.find(lead, at + 1)) {
        const auto start = at + lead.size();
        const auto end = tag.find('\'', start);
        const bool wholeName = !std::isalnum(static_cast<unsigned char>(tag[at - 1]));
        if (wholeName && end != npos) return std::string(tag.substr(start, end - start));
    }
    return {};
}

}  // namespace

RichText2::RichText2()
    : Control(numbered("RichTxt_"), std::make_shared<engine::Node>()),
      container_(addChild(make<Sprite>("labelContainer"))) {}

void RichText2::setString(std::string_view txt) {
    curWidth_ = curHeight_ = maxCharHeight_ = 0;
    while (container_.getChildrenCount() > 0) {
        container_.removeChildByName(std::string(container_.getChildren().back()->name));
    }
    openLine();
    while (const auto next = takeUnit(txt)) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition checks it
        const auto& unit = *next;
        addRun(unit.before, fontSize_, fontColor_);
        addTagged(unit.tag, unit.content);
    }
    addRun(txt, fontSize_, fontColor_);
}

Size RichText2::getContentSize() const {
    // Two closed lines of 24 with a spacing of 6 and an open line of 24 make a height of 84.
    return textWidth_ ? Size{*textWidth_, curHeight_ + maxCharHeight_} : Size{curWidth_, maxCharHeight_};
}

void RichText2::reverse() {
    // The lowest line lies at minus this height, so the shift brings it to 0. setString does not
    // touch the shift, so a changed height needs another call.
    container_.setPositionY(getContentSize().height);
}

void RichText2::addTagged(std::string_view tag, std::string_view content) {
    // The names are looked for in the whole tag, attribute values included, so the order counts:
    // an img whose src is in a folder named font is still an image.
    if (tag.find("img") != npos) {
        addImage(attributeOf(tag, "src"), Markup::parsePositive(attributeOf(tag, "scale")).value_or(1));
    } else if (tag.find("font") != npos) {
        addRun(content, Markup::parsePositive(attributeOf(tag, "size")).value_or(fontSize_),
               Markup::parseColor(attributeOf(tag, "color")).value_or(fontColor_));
    } else if (tag.find("br") != npos) {
        breakLine();
    } else {
        trace("标签错误 {}", tag);
    }
}

void RichText2::addRun(std::string_view text, float size, Color color) {
    const std::u32string characters = utf8::decode(text);
    if (!textWidth_) return addPiece(characters, size, color);

    std::u32string piece;
    float pieceWidth = 0;
    for (const char32_t character : characters) {
        const float width = engine::measureText({&character, 1}, size);
        // At a text width of 100, three characters of 30 fit; the fourth would reach 120 and opens
        // a new line.
        if (curWidth_ + pieceWidth + width > *textWidth_) {
            addPiece(std::exchange(piece, {}), size, color);
            pieceWidth = 0;
            breakLine();
        }
        // Wider than a whole line, so it would fit nowhere and is left out.
        if (width > *textWidth_) continue;
        growLine(size * engine::kLineHeight);
        piece += character;
        pieceWidth += width;
    }
    addPiece(piece, size, color);
}

void RichText2::addPiece(std::u32string_view text, float size, Color color) {
    if (text.empty()) return;
    auto& label =
        line_->addChild(make<Label>(labelSkin(numbered("LabelTxt_"), utf8::encode(text), kTemplateSize)));
    if (!isShadow_) label.disableShadow();
    label.setFontSize(size);
    label.setColor(color);
    label.setPositionX(curWidth_);
    curWidth_ += label.getContentSize().width;
}

void RichText2::addImage(const std::string& src, float scale) {
    const auto image = Sprite::create(numbered("RichText_Img_"), src);
    if (!image) return trace("rich text: no picture {}", src);
    image->setScale(scale);
    const Size size = image->getBoundingBox().size();

    // At a text width of 100 with 80 used, an image 40 wide moves to 0 on a new line, and the next
    // piece starts at 42.
    const bool wraps = textWidth_ && curWidth_ + size.width > *textWidth_;
    if (wraps) breakLine();
    if (textWidth_) growLine(size.height);
    image->setPositionX(curWidth_);
    curWidth_ += size.width + (wraps ? kGapAfterWrappedImage : 0);
    line_->addChild(image);
}

void RichText2::growLine(float height) {
    maxCharHeight_ = std::max(maxCharHeight_, height);
    // A taller piece lowers the whole line: below 30 of closed lines, heights of 20 and then 40
    // put it at -50 and then -70.
    line_->setPositionY(-(curHeight_ + maxCharHeight_));
}

void RichText2::breakLine() {
    curHeight_ += maxCharHeight_ + verticalSpace_;
    curWidth_ = maxCharHeight_ = 0;
    openLine();
}

void RichText2::openLine() {
    line_ = &container_.addChild(make<Sprite>(numbered("Line_spr_")));
    line_->setPositionY(-curHeight_);
}

}  // namespace moonharbor
