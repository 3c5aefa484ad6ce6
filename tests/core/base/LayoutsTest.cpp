#include <algorithm>
#include <filesystem>

#include "core/base/Sprite.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

namespace fs = std::filesystem;

/// The built resources whose names end so, as the client spells their paths.
std::vector<std::string> resourcesEndingIn(std::string_view ending) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res")) {
        const std::string path = entry.path().lexically_relative(programFolder());
        if (path.ends_with(ending)) paths.push_back(path);
    }
    return paths;
}

/// Whether the sheet is named as the layout is, beside it: "res/room/vote/Vote-0.plist" for
/// "res/room/vote/VoteSkin".
bool isOwnSheet(std::string_view sheet, std::string_view layout) {
    constexpr std::string_view kLayoutEnd = "Skin";
    constexpr std::string_view kSheetEnd = ".plist";
    const std::string_view stem = layout.substr(0, layout.size() - kLayoutEnd.size());
    if (!sheet.starts_with(stem) || !sheet.ends_with(kSheetEnd)) return false;
    const std::string_view part = sheet.substr(stem.size(), sheet.size() - stem.size() - kSheetEnd.size());
    return part.empty() || (part.size() > 1 && part[0] == '-' &&
                            std::ranges::all_of(part.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

Sheets ownSheets(std::string_view layout, const std::vector<std::string>& sheets) {
    Sheets own;
    std::ranges::copy_if(sheets, std::back_inserter(own),
                         [&](const std::string& sheet) { return isOwnSheet(sheet, layout); });
    return own;
}

/// Building shows only first states, and leaves the templates of lists alone.
void findEveryFrame(const Skin& node) {
    for (const auto& record : node.states) {
        if (!record.source.empty()) frameNamed(record.source);
    }
    for (const auto& child : node.children) {
        findEveryFrame(*child);
    }
}

using LayoutsTest = UiTest;

// A screen loads its layout's own sheets, and may name shared ones such as "res/common/an.plist", which are
// no layout's own. A frame of another screen's sheet would show only while that screen holds it.
TEST_F(LayoutsTest, EveryLayoutBuildsAndFindsAllItsFramesInItsOwnSheetsAndTheSharedOnes) {
    std::vector<std::string> layouts;
    for (const auto& file : resourcesEndingIn("Skin.json"))
        layouts.push_back(fs::path(file).replace_extension());
    ASSERT_FALSE(layouts.empty());
    const auto sheets = resourcesEndingIn(".plist");
    for (const auto& sheet : sheets) {
        const auto owns = [&](const std::string& layout) { return isOwnSheet(sheet, layout); };
        if (std::ranges::none_of(layouts, owns)) scene().addSpriteFrames(sheet);
    }

    for (const auto& layout : layouts) {
        EXPECT_NO_THROW({
            const auto screen = make<Control>(layout, ownSheets(layout, sheets));
            findEveryFrame(*screen->getSkin());
        }) << layout;
    }
}

}  // namespace
}  // namespace moonharbor::test
