/*
 * Measures characters of the typeface with FreeType, shapes runs of text with HarfBuzz, and turns
 * the glyphs of either into bitmaps. A face is known by its position in Faces::faces: fallbackFor
 * finds or opens one and gives its number, shape puts that number into each glyph, and rasterize
 * uses it to reach the face again. Faces are only added while the Font lives, so a number once
 * given out stays valid. The calls share one stroker, one shaping buffer and the caches, so they
 * must not overlap.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>
#include <utf8proc.h>

#include "engine/io/MappedFile.h"
#include "engine/text/FontFallback.h"
#include "engine/text/GlyphPixels.h"

namespace moonharbor::engine {
namespace {

// A unique_ptr that releases a C handle with the library function named as its second argument.
// The function is part of the type, so no deleter has to be passed or stored.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

/// A cluster is searched for with at most this many of its characters, which bounds the search.
constexpr std::size_t kCharactersSearched = 8;

/// What is remembered of characters and clusters starts again past this many of each kind. A text from
/// outside can hold any number of them; a day of ordinary names holds a few thousand.
constexpr std::size_t kMostRemembered = 1 << 15;

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixed(float pixels) {
    // Rounds to the nearest 64th: 12.3 pixels become 787.
    return std::lround(pixels * 64);
}

/// The distinct visible characters of a cluster that its fallback is searched for with.
struct Searched {
    std::array<char32_t, kCharactersSearched> characters{};
    std::size_t size = 0;

    explicit Searched(std::u32string_view cluster) {
        // Repeated and invisible characters are left out, so man, joiner, woman, joiner, girl is
        // searched for as three characters. Clusters that differ only in what is left out share
        // one remembered answer.
        for (const char32_t c : cluster) {
            if (size == characters.size()) break;
            if (!Font::isInvisible(c) &&
                std::find(characters.begin(), characters.begin() + size, c) == characters.begin() + size)
                characters[size++] = c;
        }
    }

    std::u32string_view view() const { return {characters.data(), size}; }
    friend bool operator==(const Searched& a, const Searched& b) { return a.view() == b.view(); }
};

// Hashes the same view that == compares, so unused places of the array never count and equal keys
// have equal hashes.
struct SearchedHash {
    std::size_t operator()(const Searched& searched) const noexcept {
        return std::hash<std::u32string_view>{}(searched.view());
    }
};

/// Clears a cache that has reached its bound before it takes another entry.
template <class Map>
void makeRoomIn(Map& map) {
    if (map.size() >= kMostRemembered) map.clear();
}

// A font file opened for both libraries. The order of release matters, since both read the mapped
// bytes for as long as they live: the destructor's body ends the FreeType face first, then the
// members go in reverse order, the shaper before the bytes.
struct Face {
    FontFallback::File file;
    MappedFile bytes{file.path};  // read in place by FreeType and HarfBuzz alike
    FT_Face face = nullptr;
    bool colored = false;                      // drawn from strikes of colour pictures
    Owned<hb_font_t, hb_font_destroy> shaper;  // made when first needed
    float unitsPerEm = 1;

    explicit Face(FontFallback::File found) : file(std::move(found)) {}
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // The handle is still null if the file could not be opened; FreeType then just returns an
    // error.
    ~Face() { FT_Done_Face(face); }

    // Must run before unitsPerEm is read, which is only a placeholder until then. The scale is set
    // to the font's own units, so positions come back in those units and dividing by unitsPerEm
    // gives multiples of the font size.
    hb_font_t* shaperOf() {
        if (!shaper) {
            const auto data = bytes.bytes();
            // HarfBuzz counts references: the font keeps its face and the face its blob, so these
            // two handles may be released at the end of the block.
            const Owned<hb_blob_t, hb_blob_destroy> blob(
                hb_blob_create(reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
                               HB_MEMORY_MODE_READONLY, nullptr, nullptr));
            const Owned<hb_face_t, hb_face_destroy> shapes(hb_face_create(blob.get(), file.index));
            shaper.reset(hb_font_create(shapes.get()));
            const auto units = static_cast<int>(hb_face_get_upem(shapes.get()));
            hb_font_set_scale(shaper.get(), units, units);
            unitsPerEm = static_cast<float>(units);
        }
        return shaper.get();
    }
};

/// Copies a strike's picture, BGRA and premultiplied, into a bitmap.
Bitmap colorPicture(const FT_Bitmap& picture) {
    const auto width = static_cast<int>(picture.width);
    const auto height = static_cast<int>(picture.rows);
    Bitmap bitmap = Bitmap::filled(width, height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y) {
        // Rows are reached through the pitch, since they may be padded beyond four bytes a pixel.
        // The bytes are then reordered from BGRA to RGBA.
        const unsigned char* row = picture.buffer + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        for (int x = 0; x < width; ++x, row += 4)
            bitmap.at(x, y) = {row[2], row[1], row[0], row[3]};
    }
    return bitmap;
}

/// The strike closest above `size`, or the largest.
int strikeFor(FT_Face face, float size) {
    int best = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const float ppem = static_cast<float>(face->available_sizes[i].y_ppem) / 64;
        const float bestPpem = static_cast<float>(face->available_sizes[best].y_ppem) / 64;
        // With strikes of 20, 40 and 80 pixels, a size of 30 moves from 20 to 40 and stays there,
        // because 80 is no closer. A size of 100 climbs to 80, the largest.
        if ((ppem >= size && (bestPpem < size || ppem < bestPpem)) || (bestPpem < size && ppem > bestPpem))
            best = i;
    }
    return best;
}

// Rasterises a glyph's outline as white coverage. A glyph that cannot be loaded, or that has
// nothing to show, such as a space, gives an empty raster.
Font::Raster outlineRaster(FT_Face face, FT_UInt index, const GlyphStyle& style, FT_Stroker stroker) {
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be passed as it is. It is set on
    // each call because the face keeps the size of the previous one.
    if (FT_Set_Char_Size(face, 0, fixed(style.size), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.stroke > 0) {
        FT_Stroker_Set(stroker, fixed(style.stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes only the outer border, which is filled when rendered: the result is the whole
        // shape grown by the stroke, not a hollow ring. The glyph it replaces is freed by the
        // call.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership is taken only now because the calls above may free the glyph and put another in
    // its place; an earlier owner would be left with a freed pointer. It comes before the return
    // so that a failed rendering is released too.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const auto width = static_cast<int>(picture.bitmap.width);
    const auto height = static_cast<int>(picture.bitmap.rows);
    if (width == 0 || height == 0) return {};
    // One transparent pixel all round, and as many more as the blur needs to spread. With a blur
    // of 2, a picture of 10 by 12 becomes 16 by 18.
    const int border = 1 + style.blur;
    Bitmap bitmap = Bitmap::filled(width + 2 * border, height + 2 * border, coverage(0));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row =
            picture.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * picture.bitmap.pitch;
        for (int x = 0; x < width; ++x)
            bitmap.at(x + border, y + border) = coverage(row[x]);
    }
    if (style.blur > 0) bitmap = boxBlur(boxBlur(bitmap, style.blur, 0), 0, style.blur);
    // FreeType measures `top` upwards from the baseline to the upper edge, while the bearing wants
    // the lower one. With a top of 12, a height of 15 and a border of 1, the bottom lies at -4.
    return {std::move(bitmap),
            {static_cast<float>(picture.left - border), static_cast<float>(picture.top - height - border)}};
}

/// A picture from the nearest strike, scaled so that the strike's em is `style.size`.
Font::Raster colorRaster(FT_Face face, FT_UInt index, const GlyphStyle& style) {
    if (FT_Select_Size(face, strikeFor(face, style.size)) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return {};
    // A strike of 100 pixels shown at size 25 gives 0.25, so a picture 120 wide becomes 30 wide.
    // The lower bound of 1 below keeps a tiny picture from vanishing.
    const float scale = style.size / static_cast<float>(face->size->metrics.y_ppem);
    const auto scaled = [&](auto pixels) {
        return static_cast<int>(std::lround(static_cast<float>(pixels) * scale));
    };
    const int width = std::max(scaled(slot->bitmap.width), 1);
    const int height = std::max(scaled(slot->bitmap.rows), 1);
    const Bitmap picture = resized(colorPicture(slot->bitmap), width, height);

    // Only a silhouette is stroked and blurred, so only it needs the extra room: a stroke of 2.5
    // and a blur of 2 give a border of 6. A picture in its own colours ignores both and gets 1.
    const int border = 1 + (style.silhouette ? static_cast<int>(std::ceil(style.stroke)) + style.blur : 0);
    const Vec2 bearing{static_cast<float>(scaled(slot->bitmap_left) - border),
                       static_cast<float>(scaled(slot->bitmap_top) - height - border)};
    if (!style.silhouette) return {framed(picture, border), bearing, true};
    Bitmap bitmap = silhouetteOf(picture, style.stroke, border);
    if (style.blur > 0) bitmap = boxBlur(boxBlur(bitmap, style.blur, 0), 0, style.blur);
    return {std::move(bitmap), bearing};
}

}  // namespace

// What the two libraries share between calls. Each pair of maps holds the plain answers at 0 and
// the emoji ones at 1. The faces are held by pointer, so a Face keeps its address while the list
// grows.
struct Font::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FontFallback fallback;
    std::vector<std::unique_ptr<Face>> faces;  // the typeface, then fallbacks as they are first needed
    // The fallbacks found, plain and emoji: of single characters, and of longer clusters by what was
    // searched.
    std::unordered_map<char32_t, std::uint32_t> single[2];
    std::unordered_map<Searched, std::uint32_t, SearchedHash> clusters[2];
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

    Faces() {
        require(FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0,
                "cannot start FreeType");
    }

    ~Faces() {
        // The faces go first, since closing the library also frees the faces still open in it, and
        // their own destructors would then release them a second time. The stroker also needs the
        // library alive.
        faces.clear();
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// Opens a font file once; 0 when it cannot be read.
    std::uint32_t faceOf(const FontFallback::File& file) {
        const auto known = std::ranges::find(faces, file, [](const auto& face) { return face->file; });
        if (known != faces.end()) return static_cast<std::uint32_t>(known - faces.begin());
        // Joins the list only once FreeType has opened it, so a file that fails uses up no number
        // and is closed again on return.
        auto face = std::make_unique<Face>(file);
        const auto data = face->bytes.bytes();
        if (data.empty() || FT_New_Memory_Face(library, data.data(), static_cast<FT_Long>(data.size()),
                                               file.index, &face->face) != 0)
            return 0;
        // Only fonts without outlines count as coloured. A scalable font with colour in it is
        // drawn from its outlines like the rest.
        face->colored = FT_HAS_COLOR(face->face) && !FT_IS_SCALABLE(face->face);
        faces.push_back(std::move(face));
        return static_cast<std::uint32_t>(faces.size() - 1);
    }

    // Answers with the typeface, 0, when there is nothing visible to search for, no font is found,
    // or the one found cannot be opened.
    std::uint32_t search(const Searched& searched, bool emoji) {
        if (searched.size == 0) return 0;
        const std::optional<FontFallback::File> file = fallback.find(searched.view(), emoji);
        return file ? faceOf(*file) : 0;
    }
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    const FontFallback::File& file = faces_->fallback.main();
    // faceOf gives 0 both for the first face opened and for a failure, so the list must also be
    // checked for having one. This call is what makes the typeface face 0.
    require(faces_->faceOf(file) == 0 && !faces_->faces.empty(), "cannot read the font " + file.path);
}

Font::~Font() = default;

bool Font::isInvisible(char32_t c) {
    // Settles ASCII and the control range up to 0x9F without a table lookup. The space, 0x20,
    // counts as visible and so keeps its advance.
    if (c < 0xA0) return c < 0x20 || c >= 0x7F;
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
    return property->ignorable || property->category == UTF8PROC_CATEGORY_CC;
}

// The reference lasts only until a later call clears the full map, so use it at once. Room is made
// before the entry is created, or the clearing would take the new entry with it.
const Font::Character& Font::characterOf(char32_t character) {
    if (const auto known = characters_.find(character); known != characters_.end()) return known->second;
    makeRoomIn(characters_);
    Character& entry = characters_[character];
    FT_Face face = faces_->faces.front()->face;
    entry.index = FT_Get_Char_Index(face, character);
    FT_Fixed units = 0;
    // Unscaled advances are in font units and do not depend on the size that rasterize last set:
    // 500 units of 1000 give 0.5. A character the face lacks has index 0 and gets the advance of
    // that glyph.
    FT_Get_Advance(face, entry.index, FT_LOAD_NO_SCALE, &units);
    entry.advance = static_cast<float>(units) / face->units_per_EM;
    return entry;
}

float Font::advance(char32_t character) {
    // Has to come before the test for invisible characters, which counts a tab among the controls
    // and would give it no width.
    if (character == U'\t') return advance(U' ');
    if (isInvisible(character)) return 0;
    return characterOf(character).advance;
}

std::optional<GlyphId> Font::glyphOf(char32_t character) {
    if (isInvisible(character)) return {};
    return GlyphId{0, characterOf(character).index};
}

bool Font::draws(char32_t character) {
    // Invisible characters count as drawn, so they are no reason to look for a fallback.
    return isInvisible(character) || characterOf(character).index != 0;
}

std::uint32_t Font::fallbackFor(std::u32string_view cluster, bool emoji) {
    // An answer of 0 is remembered as well, so a character that no font has is not searched for
    // again. A cluster with nothing visible in it is not counted as a search.
    const auto remembered = [&](auto& known, const auto& key, const Searched& searched) {
        if (const auto found = known.find(key); found != known.end()) return found->second;
        makeRoomIn(known);
        if (searched.size > 0) ++work_.searches;
        return known[key] = faces_->search(searched, emoji);
    };
    const Searched searched(cluster);
    if (cluster.size() == 1) return remembered(faces_->single[emoji ? 1 : 0], cluster.front(), searched);
    return remembered(faces_->clusters[emoji ? 1 : 0], searched, searched);
}

void Font::shape(std::u32string_view text, std::size_t start, std::size_t end, std::uint32_t face,
                 std::vector<ShapedGlyph>& glyphs) {
    ++work_.shapings;
    // Throws for a number that is not an open face, where isColored and rasterize answer with
    // false or an empty raster.
    Face& shaped = *faces_->faces.at(face);
    hb_font_t* font = shaped.shaperOf();
    hb_buffer_t* buffer = faces_->buffer.get();
    // The buffer is reused, so the glyphs and the guessed script of the previous run must go
    // first.
    hb_buffer_clear_contents(buffer);
    // The whole text is handed over with the range to shape, so neighbours outside the range can
    // influence its letter forms, and cluster values count from the start of the text rather than
    // from `start`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start),
                        static_cast<int>(end - start));
    // Right-to-left scripts keep their logical order.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, the script and language, so the direction has to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = shaped.unitsPerEm;
    // There may be fewer or more glyphs than characters: three joined into one picture give a
    // single glyph with the cluster of the first. After shaping, `codepoint` holds a glyph index,
    // no longer a character.
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({{face, infos[i].codepoint},
                          infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) / em,
                          {static_cast<float>(positions[i].x_offset) / em,
                           static_cast<float>(positions[i].y_offset) / em}});
    }
}

void Font::letGoOfFilePages() const {
    for (const auto& face : faces_->faces)
        face->bytes.letGoOfPages();
}

bool Font::isColored(std::uint32_t face) const {
    return face < faces_->faces.size() && faces_->faces[face]->colored;
}

Font::Raster Font::rasterize(GlyphId glyph, const GlyphStyle& style) {
    if (glyph.face >= faces_->faces.size()) return {};
    const Face& face = *faces_->faces[glyph.face];
    // An outline is white coverage already, so `silhouette` makes a difference only for coloured
    // faces.
    return face.colored ? colorRaster(face.face, glyph.index, style)
                        : outlineRaster(face.face, glyph.index, style, faces_->stroker);
}

}  // namespace moonharbor::engine
