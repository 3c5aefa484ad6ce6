// A logged-in client as a player has it, with sound and with every frame drawn to the last pixel, against the
// dev server in the same process. The clock is stepped, so frames follow each other without a pause.
#pragma once

#include <functional>

#include "Figures.h"
#include "support/client/PlayTest.h"
#include "support/room/AutoPlayer.h"

namespace moonharbor::bench {

class Session : public test::PlayTest {
public:
    /// Everything since the frame before, touches included, but for the server's turn.
    struct Frame {
        double updating;  // seconds
        double drawing;   // seconds
        bool drawn;       // false when nothing had changed
    };

    Session();

    test::AutoPlayer me{*this};

    /// Its own time belongs to no frame.
    std::function<void(const Frame&)> onFrame = [](const Frame&) {};

    /// Starts a run of the client, and ends in the lobby with nothing open.
    void enterLobby();

    /// These only tap; the scenes come with the next frames.
    void openEditor() { tap("headIcon"); }
    void openShop() { tap("coin.addMoney"); }
    void startMatching() { tap("happyModel"); }

    static bool showsEditor();
    static bool showsTwelveAvatars();

private:
    void TestBody() override {}
    void drawFrame();

    Stopwatch sinceFrame_;
};

}  // namespace moonharbor::bench
