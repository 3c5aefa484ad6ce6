/*
 * Reads a font's text file into a table of glyphs, then lays out and draws text from it. setString
 * sizes the node by the glyphs' advances and draw steps by the same advances, so the two must
 * change together.
 */
#include "legacy/display/BitmapFontNode.h"

#include <iomanip>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace moonharbor::legacy {
namespace {

/// What follows " key=" in the line.
std::istringstream field(const std::string& line, const std::string& key) {
    // The leading space keeps a key from matching the end of a longer one. In "char id=65 x=12"
    // the key "x" is found at 10, so its value starts at 10 + 1 + 2 = 13.
    const std::size_t at = line.find(' ' + key + '=');
    return std::istringstream(at == line.npos ? "" : line.substr(at + key.size() + 2));
}

// A missing field reads as 0.
float number(const std::string& line, const std::string& key) {
    float value = 0;
    field(line, key) >> value;
    return value;
}

}  // namespace

BitmapFontNode::BitmapFontNode(const std::string& fontFile) {
    std::istringstream lines(engine::Files::getInstance().read(fontFile).value_or(""));
    engine::TexturePtr page;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            lineHeight_ = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            std::string picture;
            field(line, "file") >> std::quoted(picture);
            // The picture is looked up beside the font file. Without a "/" in the path, npos + 1
            // wraps to 0 and the folder is empty.
            page = engine::TextureCache::getInstance().addImage(fontFile.substr(0, fontFile.rfind('/') + 1) +
                                                                picture);
        } else if (line.starts_with("char ") && page) {
            // Glyphs are cut from the page, so "char" lines that come before it are skipped.
            const Rect rect{number(line, "x"), number(line, "y"), number(line, "width"),
                            number(line, "height")};
            glyphs_[static_cast<char>(number(line, "id"))] = {engine::SpriteFrame::part(page, rect),
                                                              number(line, "xadvance")};
        }
    }
    // An unreadable file was read as empty text, so it ends up here too.
    require(!glyphs_.empty(), "missing or malformed font: " + fontFile);
}

void BitmapFontNode::setString(std::string text) {
    // Must come first: at() below and in draw() throws for a character without a glyph.
    std::erase_if(text, [this](char character) { return !glyphs_.contains(character); });
    change(text_, text);
    float width = 0;
    for (const char character : text_) {
        width += glyphs_.at(character).advance;
    }
    setContentSize({width, lineHeight_});
}

void BitmapFontNode::draw(engine::Canvas& canvas, const engine::DrawState& state) {
    float x = 0;
    for (const char character : text_) {
        const auto& [frame, advance] = glyphs_.at(character);
        const Size size = frame.getSize();
        // Each glyph's box ends at the line height: 20 high in a line of 32, it starts at 12.
        canvas.drawFrame(frame, {x, lineHeight_ - size.height, size.width, size.height}, brush(state));
        x += advance;
    }
}

}  // namespace moonharbor::legacy
