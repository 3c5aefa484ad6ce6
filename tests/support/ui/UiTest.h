// The fixture of tests that need the engine and the framework, with an empty scene running.
#pragma once

#include <gmock/gmock.h>

#include "audio/SoundManager.h"
#include "core/base/UiFramework.h"
#include "native/Device.h"
#include "platform/Config.h"
#include "support/ui/UiRig.h"

namespace moonharbor::test {

class UiTest : public ::testing::Test, public UiRig {
protected:
    UiTest();

    /// Clears the scene while a derived fixture's services still exist.
    void TearDown() override { stage().shutDown(); }

    /// Builds a screen and adds it to the scene.
    template <class T, class... Args>
    T& open(Args&&... args) {
        return scene().addChild(make<T>(std::forward<Args>(args)...));
    }

    /// A layout from its JSON text.
    static SkinPtr skin(std::string_view json);

private:
    engine::Engine engine_{setup()};
    Device device_{DevicePlatform::Android};
    Config config_;
    SoundManager sound_;
    UiFramework ui_;
};

}  // namespace moonharbor::test
