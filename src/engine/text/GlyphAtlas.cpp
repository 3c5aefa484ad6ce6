/*
 * Rasterises a glyph on its first request, copies it into the current page and remembers it by id
 * and style, so that a later request is only a lookup. Pages fill in shelves from left to right,
 * and a new shelf begins past the tallest glyph of the last. Once another page has started, an
 * earlier one takes no more glyphs.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace moonharbor::engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const noexcept {
    const auto size = static_cast<std::size_t>(key.style.size * 4);
    const auto stroke = static_cast<std::size_t>(key.style.stroke * 4);
    return key.id.index ^ static_cast<std::size_t>(key.id.face) << 17 ^ size << 21 ^ stroke << 34 ^
           static_cast<std::size_t>(key.style.silhouette) << 50;
}

const GlyphAtlas::Glyph& GlyphAtlas::get(GlyphId id, GlyphStyle style) {
    Font& font = Font::getInstance();
    // A glyph of coverage is its own silhouette.
    style.silhouette = style.silhouette && font.isColored(id.face);
    const Key key{id, style};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    Font::Raster raster = font.rasterize(id, style);
    Glyph glyph{store(std::move(raster.bitmap)), raster.bearing, raster.colored};
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

SpriteFrame GlyphAtlas::store(Bitmap bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    // A blank, or a picture larger than a page, takes no room; get() remembers its empty frame
    // too.
    if (width == 0 || std::max(width, height) > kPageSide) return {};
    if (shelfUsed_ + width > kPageSide) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = shelfUsed_ = 0;
    }
    if (!page_ || shelfTop_ + height > kPageSide) startPage();

    const int left = std::exchange(shelfUsed_, shelfUsed_ + width);
    shelfHeight_ = std::max(shelfHeight_, height);
    page_->write({left, shelfTop_, std::move(bitmap)});
    return SpriteFrame::part(page_, {static_cast<float>(left), static_cast<float>(shelfTop_),
                                     static_cast<float>(width), static_cast<float>(height)});
}

void GlyphAtlas::startPage() {
    // The seventh page empties the map and counts as the first again. get() adds its glyph only
    // after store() returns, so that glyph outlives the clearing.
    if (++pageCount_ > kMostPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<Texture>(Size{kPageSide, kPageSide});
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

}  // namespace moonharbor::engine
