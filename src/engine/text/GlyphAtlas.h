// Packs rasterised glyphs, in colour or as coverage, into a few textures, so that texts share draw calls.
#pragma once

#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Font.h"

namespace moonharbor::engine {

class GlyphAtlas : public Service<GlyphAtlas> {
public:
    struct Glyph {
        SpriteFrame frame;  // without a texture for a blank
        Vec2 bearing;
        bool colored = false;  // to be drawn untinted
    };

    /// Valid until the next call: an atlas that is full forgets everything and starts again.
    const Glyph& get(GlyphId id, GlyphStyle style);
    std::size_t getGlyphCount() const { return glyphs_.size(); }

private:
    struct Key {
        GlyphId id;
        GlyphStyle style;
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    SpriteFrame store(Bitmap bitmap);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    TexturePtr page_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace moonharbor::engine
