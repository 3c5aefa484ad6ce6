// The fixture of the earlier game's screens: a client that is logged in and shows its lobby, the earlier
// game's services, and a player with some heroes and items.
#pragma once

#include <vector>

#include "core/managers/UIManager.h"
#include "core/ui/Label.h"
#include "legacy/Legacy.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {

/// What the screens have told the tutorial, oldest first.
struct GuideLog {
    std::vector<legacy::GuideRegistration> registrations;
    std::vector<legacy::GuideStep> registered;
    std::vector<legacy::GuideStep> unregistered;
    std::vector<legacy::GuideStep> masksRemoved;
    int subComponents = 0;
};

class LegacyTest : public ClientTest {
protected:
    /// The team is level 30 and owns, in their sorted order, Stella, Reed, Bram, Flint, Hazel and Fang.
    LegacyTest();
    ~LegacyTest() override { stop(); }

    /// Replaces the lobby by a scene with nothing but the harbour, and answers its empty root screen, which
    /// is centred as the lobby is.
    Control& showEmptyScene(std::string name = "main");

    /// Opens a screen through the screen manager and lets its opening effect end.
    template <class Screen, class... Args>
    Screen& open(Args... args) {
        auto& ui = dynamic_cast<Screen&>(*UIManager::getInstance().addUI(screen<Screen>(args...)));
        settle();
        return ui;
    }

    /// Lets opening and closing effects end.
    void settle();

    static std::string textOf(std::string_view path) { return find<Label>(path).getString(); }

    legacy::Legacy game;
    GuideLog guideLog;
};

}  // namespace moonharbor::test
