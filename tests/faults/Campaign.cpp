/*
 * Ties the client, the dev server, the web peer and the line together, so that each client frame
 * also moves the other three. pass() is the step that campaigns build on: it runs a frame, fails
 * on reported errors and starts the client again when it has ended. findLobby() repeats pass() and
 * picks one touch at a time by what the screen shows, until nothing but the lobby is left. The
 * choices made here draw on dice seeded by the test's parameter.
 */
#include "faults/Campaign.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <fmt/format.h>

#include "engine/input/EditBoxNode.h"
#include "engine/scene/Director.h"
#include "modules/master/Master.h"

namespace moonharbor::test {
namespace {

using engine::Director;

constexpr std::array kDevices{DevicePlatform::Windows, DevicePlatform::Android, DevicePlatform::Ios};

/// Whatever closes a pop-up or leaves a screen.
constexpr std::array kWaysOut{"no",
                              "confirm",
                              "close",
                              "back",
                              "cancle",
                              "more",
                              "commonPop.ok",
                              "btnClose",
                              "GameResult.btnOk",
                              "QuitRoom.btnCancel"};
constexpr int kMostTries = 200;

// A way out that still shows means that something lies over the main screen.
bool isInBareLobby() {
    return UiRig::scene().getUI().name == "Main" &&
           std::ranges::none_of(kWaysOut, [](const char* name) { return UiRig::shown(name); });
}

}  // namespace

std::vector<int> seeds(int count) {
    // The given seed replaces the whole range, whatever the count. Text that does not start with a
    // number yields seed 0.
    if (const char* given = std::getenv("MOONHARBOR_SEED")) return {std::atoi(given)};
    std::vector<int> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

Campaign::Campaign(const Prepare& prepare) : server(serverOptions(prepare), wallTime()) {
    clientSetup.engine.seed = seed();
    // Seed 1 runs as Android, 2 as iOS, 3 as Windows, and 4 as Android again.
    clientSetup.device = kDevices[seed() % kDevices.size()];
    clientSetup.settings.setDescriptorHost(web.hostAndPort());
    // The descriptor names the line's port and not the server's, which is what leads the game's
    // traffic through the line, where faults can reach it.
    web.pages[kDescriptorPath] = {
        fmt::format(R"({{"isForce": 1, "name": "月汐港", "addressIP": "{}", "addressPort": {}}})",
                    TestServer::kHost, line.port())};
    // The line carries twice: first to bring the server what the client has sent, then to bring
    // back the answers of this same step.
    everyFrame = [this](double delay) {
        web.poll();
        line.carry();
        server.step(delay);
        line.carry();
    };
}

devserver::Options Campaign::serverOptions(const Prepare& prepare) const {
    devserver::Options options{.seed = seed(), .wait = 2};
    prepare(options, tempDir());
    return options;
}

void Campaign::pass(double seconds) {
    stepFrame(seconds);
    if (const auto reported = errors(); !reported.empty())
        fail("the global handler got: " + reported.front());
    if (Main::isRestartDue() || Director::getInstance().hasEnded()) startToLogin();
}

void Campaign::getPastLogin() {
    monkey.letGo();
    for (int tries = 0; stage().isScene("login"); ++tries) {
        require(tries < 10, "no way past the login");
        tapLogin();
        step(0.2);
    }
}

void Campaign::findLobby() {
    monkey.letGo();
    // The comma runs a frame before each look at the screen, the first included. 200 tries of 0.3
    // seconds give the client about a minute of its own time.
    for (int tries = 0; pass(0.3), !isInBareLobby(); ++tries) {
        if (tries == kMostTries) {
            saveScreen(fmt::format("NoWayOn{}", seed()));
            fail(
                fmt::format("no way on in \"{}\", which shows: {}", scene().name, fmt::join(texts(), " | ")));
        }
        if (stage().isScene("login")) {
            // A setup with "no" on display has a question to be answered first, so that case falls
            // through to tapAWayOut().
            getPastLogin();
        } else if (shown("roleName") && !shown("no")) {
            fillInSetup();
        } else {
            tapAWayOut();
        }
    }
}

// Which of them lies on top is left to chance. Some pop-ups close only by a tap beside them.
void Campaign::tapAWayOut() {
    std::vector<Vec2> points;
    for (const char* name : kWaysOut) {
        if (const DisplayObject* button = shown(name)) points.push_back(centerOf(*button));
    }
    // One tap in eight goes to the fixed spot even when buttons show, so that a button without
    // effect cannot hold up findLobby().
    tap(points.empty() || oneIn(8) ? Vec2{stage().width() / 2, 1500} : dice.pick(points));
}

void Campaign::fillInSetup() {
    if (!shown("btnShareOk")) tap("btnShareLine");
    // Gives up for now; findLobby() comes back here on a later try.
    if (!shown("btnShareOk")) return;
    retype("shareField", "");
    tap("btnShareOk");
    retype("roleName", fmt::format("月{}", dice.below(100000)));
    tap("btnOk");
}

void Campaign::retype(std::string_view field, const std::string& text) {
    const auto& box = find<DisplayObject>(field);
    tap(box);
    Director& director = Director::getInstance();
    if (!director.getFocus()) return;
    // Backspace deletes what stands before the cursor, so from anywhere but the end the loop below
    // would never empty the field.
    director.handleEditKey(engine::EditKey::End);
    while (!director.getFocus()->getText().empty())
        director.handleEditKey(engine::EditKey::Backspace);
    type(text);
}

void Campaign::startMatching() {
    // Back to the hour at which the fixture was built, however far earlier games have moved the
    // clock.
    setWallTime(evening_);
    const char* card = oneIn(2) ? "noviceModel" : "happyModel";

    // The list of modes may have been scrolled.
    drag(Vec2{stage().width() / 2, 1200}, {0, -900}, 2);
    step(1);
    tap(card);
}

const devserver::Room* Campaign::room() {
    return server->roomOf(Master::getInstance().getAccount());
}

std::vector<CARD_TYPE> Campaign::fullDeal(std::uint64_t seed) {
    using enum CARD_TYPE;
    std::vector cards{Wolf, Wolf, Wolf, Wolf, Seer, Witch, Hunter, Guard, Idiot, Human, Human, Human};
    // Dice of its own make the deal depend on the seed alone, and not on how much the fixture has
    // drawn already.
    devserver::Dice(seed).shuffle(cards);
    return cards;
}

}  // namespace moonharbor::test
