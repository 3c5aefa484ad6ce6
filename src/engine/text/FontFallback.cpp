#include "engine/text/FontFallback.h"

#include <algorithm>
#include <future>

#include <fontconfig/fontconfig.h>

#include "engine/base/Contract.h"

namespace moonharbor::engine {
namespace {

template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

constexpr const char* kFamily = "Noto Sans CJK SC";

using Config = Owned<FcConfig, FcConfigDestroy>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;
using FontSet = Owned<FcFontSet, FcFontSetDestroy>;

Pattern typefacePattern() {
    return Pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger,
                                  FC_WEIGHT_BOLD, nullptr));
}

// The index picks one font within a collection file. A missing path becomes an empty one.
FontFallback::File fileOf(FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return {path ? reinterpret_cast<const char*>(path) : "", index};
}

FontFallback::File findTypeface(FcConfig* config) {
    const Pattern wanted = typefacePattern();
    const Owned<FcObjectSet, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // Listing returns only fonts that match the family and weight, whereas sorting would offer the
    // nearest substitute. A missing typeface is therefore noticed here.
    const FontSet found(FcFontList(config, wanted.get(), facts.get()));
    FcChar8* path = nullptr;
    require(
        found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch,
        "the font Noto Sans CJK SC Bold is not installed (package fonts-noto-cjk)");
    return fileOf(found->fonts[0]);
}

/// Fonts of fixed-size pictures in grey are left to the typeface's own crossed box: they would not scale.
bool isUsable(FcPattern* font) {
    // These values stand when the font does not state the property.
    FcBool scalable = FcFalse;
    FcBool colored = FcFalse;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    FcPatternGetBool(font, FC_COLOR, 0, &colored);
    return scalable || colored;
}

bool has(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

/// The installed fonts, as fontconfig describes them: a fact of the system rather than of a run.
struct FontFallback::Fonts {
    Config config{FcInitLoadConfigAndFonts()};
    FontSet sorted[2];  // plain and in colour first, each sorted when first needed

    FcFontSet* inOrder(bool colored) {
        FontSet& fonts = sorted[colored ? 1 : 0];
        if (!fonts) {
            const Pattern wanted = typefacePattern();
            if (colored) FcPatternAddBool(wanted.get(), FC_COLOR, FcTrue);
            // Both substitutions must precede the sorting, which expects a pattern with the
            // system's rules and defaults filled in.
            FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
            FcDefaultSubstitute(wanted.get());
            FcResult result = FcResultNoMatch;
            // FcFalse keeps fonts that add no new characters to those before them. They matter
            // here, since a cluster may need one font that has all its characters together.
            fonts.reset(FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));
        }
        return fonts.get();
    }

    /// Read once in a process, on a thread of its own, since that takes several milliseconds.
    static const std::shared_future<std::unique_ptr<Fonts>>& reading() {
        static const std::shared_future<std::unique_ptr<Fonts>> read =
            std::async(std::launch::async, [] { return std::make_unique<Fonts>(); });
        return read;
    }

    // Waits for the reading to finish; an exception thrown there comes out here.
    static Fonts& installed() { return *reading().get(); }
};

// Starts the reading without waiting for it. Further calls change nothing.
void FontFallback::readInstalledFonts() {
    Fonts::reading();
}

FontFallback::FontFallback() : fonts_(Fonts::installed()), main_(findTypeface(fonts_.config.get())) {}

std::optional<FontFallback::File> FontFallback::find(std::u32string_view characters, bool emoji) {
    const FcFontSet* fonts = fonts_.inOrder(emoji);
    if (!fonts || characters.empty()) return {};
    FcPattern* first = nullptr;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        // A font without the first character can be neither the full answer nor the second best,
        // so it is passed over.
        if (!has(font, characters.front()) || !isUsable(font)) continue;
        if (std::ranges::all_of(characters, [&](char32_t c) { return has(font, c); })) return fileOf(font);
        // Kept in case no font has them all. For a and b, a font with only a loses to a later one
        // with both, but is returned if there is none.
        if (!first) first = font;
    }
    if (first) return fileOf(first);
    return {};
}

}  // namespace moonharbor::engine
