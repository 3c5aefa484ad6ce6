// Finds installed fonts through fontconfig: the game's typeface, and for what it lacks the first font, in
// fontconfig's order of fallbacks, that has it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moonharbor::engine {

class FontFallback {
public:
    struct File {
        std::string path;
        int index = 0;  // of the face within a collection
        friend bool operator==(const File&, const File&) = default;
    };

    /// Begins to read what fonts are installed, on a thread, for the first FontFallback not to wait as long.
    /// The reading is shared by every FontFallback in the process, across restarts.
    static void readInstalledFonts();

    /// Throws when the typeface is not installed.
    FontFallback();

    const File& main() const { return main_; }

    /// The first font that has every one of `characters`, or failing that the first that has the first of
    /// them; none when no installed font has it. For an emoji, fonts in colour come first.
    std::optional<File> find(std::u32string_view characters, bool emoji);

private:
    struct Fonts;

    Fonts& fonts_;
    File main_;
};

}  // namespace moonharbor::engine
