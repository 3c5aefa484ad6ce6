// The fixture of the fault campaigns: the client, the dev server, and a line between them that can fail.
// Everything in a run follows from its seed, the device included. See docs/robustness.md.
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "devserver/game/Room.h"
#include "faults/Line.h"
#include "faults/Monkey.h"
#include "support/net/WebPeer.h"
#include "support/room/AutoPlayer.h"
#include "support/server/TestServer.h"

namespace moonharbor::test {

/// The one seed in MOONHARBOR_SEED, or else 1 to `count`.
std::vector<int> seeds(int count);

#define INSTANTIATE_CAMPAIGN(Suite, count) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(seeds(count)), testing::PrintToStringParamName())

class Campaign : public testing::TestWithParam<int>, public ClientRig {
protected:
    static constexpr const char* kDescriptorPath =
        "/moonharbor-domain-names-service/domainNameDynamicServlet";

    /// May change the server's options before it starts.
    using Prepare = std::function<void(devserver::Options&, const TempDir& scratch)>;

    explicit Campaign(const Prepare& prepare = [](auto&, auto&) {});
    ~Campaign() override { stop(); }

    std::uint64_t seed() const { return static_cast<std::uint64_t>(GetParam()); }
    bool oneIn(std::size_t count) { return dice.below(count) == 0; }

    /// One frame, after which the game starts again if it has ended or asked for that. Throws when an error
    /// has reached the global handler.
    void pass(double seconds);

    /// Presses the login button for as long as the login screen is there.
    void getPastLogin();

    /// Gets from wherever the client is to the bare lobby, by touches alone; throws when there is no way.
    void findLobby();

    /// From the lobby, at an hour when matching is open.
    void startMatching();

    /// Null when the server has seated me nowhere.
    const devserver::Room* room();

    /// Twelve cards with every role among them, shuffled by the seed.
    static std::vector<CARD_TYPE> fullDeal(std::uint64_t seed);

    devserver::Dice dice{seed()};
    TestServer server;
    Line line{server.gamePort()};
    WebPeer web;
    Monkey monkey{*this, dice.next()};
    AutoPlayer me{*this};

private:
    devserver::Options serverOptions(const Prepare& prepare) const;
    void tapAWayOut();
    void fillInSetup();
    void retype(std::string_view field, const std::string& text);

    const double evening_ = wallTime();
};

}  // namespace moonharbor::test
