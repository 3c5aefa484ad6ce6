#include "support/ui/UiTest.h"

#include "core/base/SkinParser.h"

namespace moonharbor::test {

UiTest::UiTest() {
    collectErrors();
    sound_.init();
    stage().init({1080, 1920});
    stage().runWithScene(make<Scene>("test"));
}

SkinPtr UiTest::skin(std::string_view json) {
    return parseSkin(json, "test layout");
}

std::vector<std::string> UiTest::sounds() {
    std::vector<std::string> paths;
    for (const auto& effect : engine::Audio::getInstance().getRecentEffects()) {
        paths.push_back(effect.path);
    }
    return paths;
}

}  // namespace moonharbor::test
