/*
 * Turns one source file into pictures and reports which files went into them. The ending before
 * the last chooses the form: "cards.sheet.svg" puts its symbols on a sheet saved under "cards",
 * "cards.files.svg" gives each symbol a file, and "cards.svg" is drawn whole as "cards.png".
 */
#include "artpack/Export.h"

#include <stdexcept>

#include <fmt/core.h>

#include "artpack/Composer.h"
#include "artpack/Sheet.h"

namespace moonharbor::artpack {
namespace {

// Hands each top-level symbol's file name and picture to `take`.
void drawSymbols(Composer& composer, const Source& source, const auto& take) {
    std::set<std::string> names;
    for (const auto symbol : source.root().children("symbol")) {
        const std::string name = symbol.attribute("data-file").as_string(symbol.attribute("id").value());
        // A failure within, a bad name included, is thrown again with the symbol's name in front.
        try {
            if (name.empty() || !names.insert(name).second)
                throw std::runtime_error("needs a name of its own");
            // "moon.jpg" stays as it is, while "moon" becomes "moon.png".
            take(name.ends_with(".jpg") ? name : name + ".png", composer.draw(source, symbol));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("symbol \"{}\": {}", name, error.what()));
        }
    }
}

}  // namespace

std::set<std::filesystem::path> exportSource(const std::filesystem::path& sourceFile,
                                             const std::filesystem::path& kitFolder,
                                             const std::filesystem::path& outputFolder) {
    Composer composer(kitFolder);
    const Source& source = composer.open(sourceFile);
    const auto stem = sourceFile.stem();
    if (stem.extension() == ".sheet") {
        Sheet sheet;
        drawSymbols(composer, source,
                    [&](const std::string& name, Bitmap picture) { sheet.add(name, std::move(picture)); });
        sheet.save(outputFolder / stem.stem());
    } else if (stem.extension() == ".files") {
        drawSymbols(composer, source, [&](const std::string& name, const Bitmap& picture) {
            picture.save(outputFolder / name);
        });
    } else {
        composer.draw(source, source.root()).save(outputFolder / (stem.string() + ".png"));
    }
    // Returned as a copy, since the composer ends here. The source itself is among them once
    // something was drawn, because draw enters it through addStyles.
    return composer.filesRead();
}

}  // namespace moonharbor::artpack
