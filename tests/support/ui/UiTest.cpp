/*
 * Brings up sound, stage and an empty scene, in that order, before a test's body runs.
 */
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

}  // namespace moonharbor::test
