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

TEST_F(LayoutsTest, EveryLayoutBuildsAndFindsAllItsFrames) {
    for (const auto& sheet : resourcesEndingIn(".plist")) {
        scene().addSpriteFrames(sheet);
    }

    const auto layouts = resourcesEndingIn("Skin.json");
    ASSERT_FALSE(layouts.empty());
    for (const auto& file : layouts) {
        EXPECT_NO_THROW({
            const auto layout = loadSkin(fs::path(file).replace_extension().string());
            findEveryFrame(*layout);
            make<Control>(layout);
        }) << file;
    }
}

}  // namespace
}  // namespace moonharbor::test
