/*
 * Reads a property list of picture records into named frames that share one texture, and finds
 * them by name across the loaded sheets. A sheet is filled completely before it joins the list, so
 * a throw halfway leaves the loaded sheets as they were. The list measures rectangles from the top
 * of the picture and a frame from the bottom, so parsing turns them over once and nothing later
 * has to.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>

#include <pugixml.hpp>

#include "engine/base/Rects.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace moonharbor::engine {
namespace {

/// A property list's dictionary alternates keys and values.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    // The value is whatever node follows the matching key. An absent key gives a null node, whose
    // text is empty, so parsing it fails without a separate check.
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

// The text "{{2,3},{40,50}}" gives x 2, y 3, width 40 and height 50. Fewer than four numbers is a
// failure, though the leading fields may have been overwritten by then.
bool parse(pugi::xml_node text, Rect& rect) {
    return std::sscanf(text.child_value(), " { {%f ,%f } , {%f ,%f", &rect.x, &rect.y, &rect.width,
                       &rect.height) == 4;
}

bool parse(pugi::xml_node text, Size& size) {
    return std::sscanf(text.child_value(), " {%f ,%f", &size.width, &size.height) == 2;
}

std::optional<SpriteFrame> parseFrame(pugi::xml_node record, const TexturePtr& texture) {
    SpriteFrame frame{texture};
    Rect stored;
    if (!parse(valueOf(record, "frame"), frame.rect) || !parse(valueOf(record, "sourceColorRect"), stored) ||
        !parse(valueOf(record, "sourceSize"), frame.sourceSize)) {
        return std::nullopt;
    }
    // In a picture 100 high, an area with y 10 and height 30 ends 40 from the top, so its bottom
    // edge lies at 100 - 10 - 30 = 60.
    const auto fromBottom = [&](const Rect& area) {
        return Rect{area.x, frame.sourceSize.height - area.y - area.height, area.width, area.height};
    };
    frame.offset = fromBottom(stored).origin();
    // The flag is the name of the value's element, not its text; an absent key has an empty name
    // and so reads as false.
    frame.opaque = std::string_view(valueOf(record, "opaque").name()) == "true";
    // This area and the next are optional: when one is absent or unreadable, the frame keeps its
    // default and is still accepted.
    if (Rect opaque; parse(valueOf(record, "opaqueRect"), opaque))
        frame.opaqueArea = intersection(fromBottom(opaque), frame.getTrimmedRect());
    if (Rect clear; parse(valueOf(record, "clearRect"), clear))
        frame.clearArea = intersection(fromBottom(clear), frame.getTrimmedRect());
    return frame;
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& png) {
    if (isLoaded(plist)) return;
    const std::optional<std::string> text = Files::getInstance().read(plist);
    if (!text) fail("missing sheet: " + plist);
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node records = valueOf(document.child("plist").child("dict"), "frames");
    require(wellFormed && records, "malformed sheet: " + plist);
    // The picture is looked up after the list has proved well formed, so a malformed list adds no
    // texture to the cache.
    const TexturePtr texture = TextureCache::getInstance().addImage(png);
    require(texture != nullptr, "missing sheet picture: " + png);

    Sheet sheet{plist};
    for (const pugi::xml_node key : records.children("key")) {
        std::optional<SpriteFrame> frame = parseFrame(key.next_sibling(), texture);
        if (!frame) fail("malformed frame " + std::string(key.child_value()) + " in " + plist);
        sheet.frames.emplace(key.child_value(), std::move(*frame));
    }
    sheets_.push_back(std::move(sheet));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // This drops the frames' shares of the texture, while the texture cache keeps its own until it
    // is told to forget it.
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.plist == plist; });
}

bool SpriteFrameCache::isLoaded(const std::string& plist) const {
    return std::ranges::find(sheets_, plist, &Sheet::plist) != sheets_.end();
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    for (const Sheet& sheet : sheets_) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return &found->second;
    }
    return nullptr;
}

const SpriteFrame& SpriteFrameCache::get(const std::string& name) const {
    const SpriteFrame* frame = find(name);
    if (!frame) fail("missing sprite frame: " + name);
    return *frame;
}

}  // namespace moonharbor::engine
