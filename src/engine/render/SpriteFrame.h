// A picture within a texture. Sheets store a picture without its transparent margins, so a frame also
// knows the picture's full size and where the stored part lies in it.
#pragma once

#include <utility>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace moonharbor::engine {

struct SpriteFrame {
    TexturePtr texture;
    Rect rect;            // pixels, from the texture's top-left
    Vec2 offset;          // of the stored part, from the full picture's bottom-left
    Size sourceSize;      // of the full picture
    bool opaque = false;  // no pixel of the stored part lets anything through
    Rect opaqueArea;      // of the full picture, from its bottom-left, where no pixel does; may be empty
    Rect clearArea;       // likewise, around the full picture's centre, where every pixel lets all through

    Size getSize() const { return sourceSize; }

    /// Where the stored part lies in the full picture.
    Rect getTrimmedRect() const { return {offset.x, offset.y, rect.width, rect.height}; }

    /// Where no pixel lets anything through, in the full picture, even when drawn from a halved copy.
    Rect getOpaqueRect() const { return opaque ? getTrimmedRect() : opaqueArea; }

    /// Where every pixel lets all through, around the full picture's centre, even when drawn from a halved
    /// copy; may be empty.
    Rect getClearRect() const { return clearArea; }

    static SpriteFrame part(TexturePtr texture, Rect rect) {
        const bool opaque = texture && texture->isOpaque();
        return {std::move(texture), rect, {}, rect.size(), opaque};
    }

    static SpriteFrame whole(TexturePtr texture) {
        const Size size = texture ? texture->getSize() : Size{};
        return part(std::move(texture), {0, 0, size.width, size.height});
    }

    friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

}  // namespace moonharbor::engine
