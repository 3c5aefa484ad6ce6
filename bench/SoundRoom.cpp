#include "SoundRoom.h"

#include <thread>

#include <fmt/core.h>

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

/// In pixels of the real window from its top-left.
constexpr int kSixSeatCard = 290;
constexpr int kTalkButtonX = 270;
constexpr int kTalkButtonY = 917;

/// Both humans are wolves, so that they talk at night; the others are bots. Matching waits long enough for
/// both, and for the music that it plays to be heard.
test::Program startServer(const test::TempDir& accounts) {
    return test::Program({"moonharbor-devserver", "--http-port", "0", "--game-port", "0", "--data-dir",
                          accounts.path(), "--wait", "16", "--deal", "2,2,1,1,3,4", "--action-seconds",
                          std::to_string(SoundRoom::kNightSeconds)});
}

std::string descriptorOf(const std::string& listening) {
    return fmt::format("127.0.0.1:{}", std::stoi(listening.substr(listening.find('=') + 1)));
}

}  // namespace

SoundRoom::Client::Client(const SoundServer& sound, Seat seat, const std::string& descriptor)
    : log([&] {
          return window.startClient(
              {"moonharbor", "--descriptor", descriptor, "--data-dir", data.path(), "--clock", "21:00"},
              sound.clientEnvironment(seat));
      }) {}

SoundRoom::SoundRoom(SoundSetup setup)
    : sound_(startSoundServer(setup)),
      // PulseAudio's lab is remaps of one sink's channels, which add nothing.
      lab_(setup.server == SoundSetup::Server::PipeWire ? measureLab(*sound_) : LabDelays{}),
      server_([this] { return startServer(accounts_); }),
      descriptor_(descriptorOf(server_.awaitLine("listening"))),
      a_(*sound_, Seat::A, descriptor_),
      b_(*sound_, Seat::B, descriptor_) {
    // Logs in, keeps the name, closes the welcome and taps the card, both at once.
    const auto tapAfter = [this](std::string_view line, int x, int y) {
        for (Client* each : {&a_, &b_})
            each->log.awaitLine(line);
        std::this_thread::sleep_for(1s);  // for the screen's opening animation
        for (const Client* each : {&a_, &b_})
            each->window.tap(each->log.program(), x, y);
    };
    tapAfter("scene login is drawn", 270, 855);
    tapAfter("scene main is drawn", 270, 775);
    tapAfter("add:MainTip", 466, 198);
    tapAfter("clear:MainTip", 270, kSixSeatCard);
}

void SoundRoom::press(Seat seat) const {
    client(seat).window.press(client(seat).log.program(), kTalkButtonX, kTalkButtonY);
}

void SoundRoom::release(Seat seat) const {
    client(seat).window.release(client(seat).log.program());
}

std::string SoundRoom::libraryOf(Seat seat) const {
    return SoundServer::libraryOf(client(seat).log.program().pid());
}

engine::Bitmap SoundRoom::capture(Seat seat) const {
    return client(seat).window.capture(client(seat).log.program());
}

std::chrono::steady_clock::time_point SoundRoom::awaitNight() {
    server_.awaitLine("6 seats, 2 of them people", 60s);  // or they were matched apart
    const std::string opening = fmt::format("GC_ROOM_GAME_STATE\taction\t{}", kNightSeconds);
    for (Client* each : {&a_, &b_})
        each->log.awaitLine(opening, 60s);
    const auto began = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1s);  // for the picker to open
    return began + std::chrono::seconds(kNightSeconds);
}

}  // namespace moonharbor::bench
