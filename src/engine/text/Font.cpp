#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace moonharbor::engine {
namespace {

template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

constexpr const char* kFamily = "Noto Sans CJK SC";

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile findFontFile() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), facts.get()));

    FcChar8* path = nullptr;
    int index = 0;
    require(
        found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch,
        "the font Noto Sans CJK SC Bold is not installed (package fonts-noto-cjk)");
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(path), index};
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixed(float pixels) {
    return std::lround(pixels * 64);
}

bool isInvisible(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

Color coverage(int value) {
    const auto level = static_cast<std::uint8_t>(value);
    return {level, level, level, level};
}

Bitmap boxBlur(const Bitmap& source, int reachX, int reachY) {
    Bitmap blurred = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            int sum = 0;
            for (int v = std::max(y - reachY, 0); v <= std::min(y + reachY, source.height - 1); ++v) {
                for (int u = std::max(x - reachX, 0); u <= std::min(x + reachX, source.width - 1); ++u) {
                    sum += source.at(u, v).a;
                }
            }
            blurred.at(x, y) = coverage(sum / ((2 * reachX + 1) * (2 * reachY + 1)));
        }
    }
    return blurred;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// Index 0, for a character that the typeface lacks, is its crossed box.
    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
};

Font::Font() : face_(std::make_unique<Face>()) {
    const FontFile file = findFontFile();
    require(FT_Init_FreeType(&face_->library) == 0 && FT_Stroker_New(face_->library, &face_->stroker) == 0 &&
                FT_New_Face(face_->library, file.path.c_str(), file.index, &face_->face) == 0,
            "cannot read the font " + file.path);
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    if (character == U'\t') return advance(U' ');
    if (isInvisible(character)) return 0;
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_->face, face_->indexOf(character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face_->face->units_per_EM;
    }
    return entry->second;
}

Font::Raster Font::rasterize(char32_t character, const GlyphStyle& style) {
    FT_Face face = face_->face;
    FT_Glyph glyph = nullptr;
    if (isInvisible(character) || FT_Set_Char_Size(face, 0, fixed(style.size), 72, 72) != 0 ||
        FT_Load_Glyph(face, face_->indexOf(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.stroke > 0) {
        FT_Stroker_Set(face_->stroker, fixed(style.stroke), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const auto width = static_cast<int>(picture.bitmap.width);
    const auto height = static_cast<int>(picture.bitmap.rows);
    if (width == 0 || height == 0) return {};
    const int border = 1 + style.blur;
    Bitmap bitmap = Bitmap::filled(width + 2 * border, height + 2 * border, coverage(0));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row =
            picture.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * picture.bitmap.pitch;
        for (int x = 0; x < width; ++x)
            bitmap.at(x + border, y + border) = coverage(row[x]);
    }
    if (style.blur > 0) bitmap = boxBlur(boxBlur(bitmap, style.blur, 0), 0, style.blur);
    return {std::move(bitmap),
            {static_cast<float>(picture.left - border), static_cast<float>(picture.top - height - border)}};
}

}  // namespace moonharbor::engine
