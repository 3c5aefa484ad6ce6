#include "StrangersProbe.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>
#include <unistd.h>

#include "Figures.h"
#include "ProbeRoom.h"
#include "config/FaceLooks.h"
#include "engine/base/Contract.h"
#include "modules/face/LookCodec.h"

namespace moonharbor::bench {
namespace {

// As long as the wire lets a player id be.
constexpr std::size_t kIdBytes = 256;

// Of a vote between players of such ids, a ballot of 2,900 would not fit a frame: these are as long as fit.
constexpr std::size_t kVoterIdBytes = 160;

constexpr std::size_t kNameBytes = 240'000;
// The scripted server holds no more than 4 MB that the client has not read.
constexpr std::size_t kBytesPerFrame = 1'000'000;
constexpr int kMostPerFrame = 50;
constexpr int kFramesToSettle = 60;

std::string newId(int number, std::size_t bytes = kIdBytes) {
    return fmt::format("{:x>{}}", number, bytes);
}

class Flood : public ProbeRoom {
public:
    Flood() {
        sit();
        before_ = residentMegabytes(getpid());
    }

    /// Sends `count` messages that `make` builds from their number, about `bytes` long each, as many in a
    /// frame as the scripted server can hold.
    template <class Make>
    void flood(int count, Make make, std::size_t bytes = kIdBytes) {
        const int perFrame = std::clamp(static_cast<int>(kBytesPerFrame / bytes), 1, kMostPerFrame);
        for (int number = 0; number < count; ++number) {
            peer.send(make(number));
            if ((number + 1) % perFrame == 0) frame();
        }
        frame();
    }

    void nightFalls(int night) { phase(Phase::NIGHT_BEGIN, 30, night); }

    void report() {
        for (int settling = 0; settling < kFramesToSettle; ++settling) {
            engine::Director::getInstance().requestRedraw();
            frame();
        }
        reportFigure("peak", peak_ - before_);
        reportFigure("after", residentMegabytes(getpid()) - before_);
    }

private:
    void frame() {
        drawFrame();
        peak_ = std::max(peak_, residentMegabytes(getpid()));
    }

    double before_ = 0;
    double peak_ = 0;
};

GCRoomVotingRet ballotOfStrangers(int night) {
    constexpr int kVotes = 2'900;
    GCRoomVotingRet ballot;
    for (int vote = 0; vote < kVotes; ++vote) {
        const int voter = night * kVotes + vote;
        ballot.list.push_back({newId(2 * voter, kVoterIdBytes), newId(2 * voter + 1, kVoterIdBytes)});
    }
    return ballot;
}

}  // namespace

void nameStrangers(std::string_view what) {
    Flood flood;
    if (what == "strangers") {
        const std::string name(kNameBytes, 'W');
        flood.flood(
            2'000, [&](int n) { return GCRoomPlayerInfo{{.id = newId(n), .name = name}}; },
            kIdBytes + kNameBytes);
    } else if (what == "online") {
        flood.flood(1'000, [](int n) { return GCRoomOnline{newId(n), 1}; });
    } else if (what == "ready") {
        flood.flood(1'000, [](int n) { return GCRoomReady{1, newId(n)}; });
    } else if (what == "looks") {
        flood.flood(1'000, [](int n) {
            return GCFaceGetPlayerInfoList{{{newId(n), toWire(randomLook(static_cast<std::uint64_t>(n)))}}};
        });
    } else {
        require(what == "ballots", "no such probe");
        for (int night = 0; night < 300; ++night) {
            flood.nightFalls(night + 1);
            flood.flood(
                1, [&](int) { return ballotOfStrangers(night); }, kBytesPerFrame);
        }
    }
    flood.report();
}

}  // namespace moonharbor::bench
