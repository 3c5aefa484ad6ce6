// The second player of the two-process test: a whole client that logs in to the dev server on the given HTTP
// port, with the given name typed into the setup screen, and plays one game. See e2e/GuestProcess.h for how
// it is kept in step.

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <unistd.h>

#include "e2e/GuestProcess.h"
#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"
#include "support/room/AutoPlayer.h"

namespace moonharbor::test {
namespace {

/// False once the test has closed the line.
bool awaitTurn() {
    char go = 0;
    return read(kGuestChannel, &go, 1) == 1;
}

std::string describeResult() {
    PlayerData& roster = PlayerData::getInstance();
    return fmt::format("room {} seat {} {}", GameData::getInstance().getGameData().id,
                       roster.getMyPlayerData().pos.value_or(0),
                       UiRig::shown("GameResult.win") ? "won" : "lost");
}

void play(const std::string& httpPort, const std::string& name) {
    ClientRig rig;
    rig.clientSetup.engine.seed = 2;
    rig.clientSetup.settings.setDescriptorHost("127.0.0.1:" + httpPort);
    rig.everyFrame = [elapsed = 0.](double delay) mutable {
        dprintf(kGuestChannel, "frame %f\n", elapsed += delay);
        if (!awaitTurn()) std::_Exit(EXIT_FAILURE);
    };
    rig.logInThroughSetup(name);

    AutoPlayer guest(rig);
    guest.match();
    guest.playToResult();
    const std::vector<std::string> errors = rig.errors();
    dprintf(kGuestChannel, "result %s\n", (errors.empty() ? describeResult() : errors.front()).c_str());
    awaitTurn();
}

}  // namespace
}  // namespace moonharbor::test

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    moonharbor::test::play(argv[1], argv[2]);
}
