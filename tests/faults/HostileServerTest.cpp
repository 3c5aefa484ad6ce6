// Every packet that the client knows, with hostile values, in each scene; and hostile descriptors.

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "faults/Campaign.h"
#include "faults/CapturedLog.h"
#include "modules/master/Protocol.h"
#include "modules/master/ServerDescriptor.h"
#include "modules/match/Protocol.h"
#include "modules/public/Protocol.h"
#include "support/client/Scrambler.h"

namespace moonharbor::test {
namespace {

/// A packet may well send the player elsewhere; he takes this many more there before he is brought back.
constexpr int kPacketsAstray = 8;

// attack() takes the client to a scene and feeds it the scrambler's packets there, starting over
// whenever one throws the player out. The tests differ in how they arrive and in which packets
// they add.
class HostileServerTest : public Campaign {
protected:
    HostileServerTest() {
        // A new dev server hands out these ids first.
        scrambler.plausibleTexts = {"100001", "100001", "bot1", "bot2", "bot3", "bot4", "bot5", ""};
        scrambler.add(PublicProtocol{});
        scrambler.add(MasterProtocol{});
        scrambler.add(MatchProtocol{});
        scrambler.add(FaceProtocol{});
        scrambler.add(RechargeProtocol{});
        scrambler.add(RoomProtocol{});
    }

    /// `arrive` leads from the login screen of a new player to the scene under attack.
    void attack(const std::function<void()>& arrive) {
        const CapturedLog log;
        std::vector<wire::Packet> packets = scrambler.all();
        while (!packets.empty()) {
            beginAfresh();
            arrive();
            const std::string home = scene().name;
            // A packet leaves the list only once delivered, so one that the line did not take
            // comes again in the next round. If the third of 100 packets moves the player away,
            // three are gone, up to eight random ones follow where he landed, and the next round
            // begins with 97.
            while (!packets.empty() && stage().isScene(home) && deliver(packets.back()))
                packets.pop_back();
            for (int count = 0; count < kPacketsAstray && deliver(scrambler.next());)
                ++count;
        }
        capture();

        // Nothing that the client has stored may spoil its next run.
        beginAfresh();
        findLobby();
        EXPECT_TRUE(log.isPlain());
    }

    void enter(std::string_view door) {
        findLobby();
        tap(door);
        // The scene that is current after this moment becomes the home that attack() keeps to.
        step(0.2);
    }

    Scrambler scrambler{dice.next()};

private:
    void beginAfresh() {
        monkey.letGo();
        // An arrival may have left the line stalled, and the next login would then wait for an
        // answer in vain.
        line.stalled = false;
        line.close();
        server.stop();
        server.restart();
        startToLogin();
    }

    bool deliver(const wire::Packet& packet) {
        // False means that the line did not take the packet, which ends the round in attack().
        if (!line.inject(packet)) return false;
        trace("hostile packet {}", packet.number);
        pass(dice.between(0, 0.5));
        if (oneIn(2)) monkey.act();
        // Another look for errors after the touch, so that a failure shows up under the packet
        // just traced.
        pass(0);
        return true;
    }
};

TEST_P(HostileServerTest, AtTheLogin) {
    attack([this] {
        // Holds back the server's real answer to the login, so that the client is still waiting
        // there when the hostile packets come.
        line.stalled = true;
        tapLogin();
        step(0.1);
    });
}

TEST_P(HostileServerTest, InTheSetup) {
    attack([this] { getPastLogin(); });
}

TEST_P(HostileServerTest, InTheLobby) {
    scrambler.add(wire::Module<GCHumanInfo, GCFaceGetInfo, GCMatchResult>{}, 5);
    attack([this] {
        findLobby();
        // Half of the rounds attack a quiet lobby, the others a player who waits for a match that
        // the stalled line keeps from him.
        line.stalled = oneIn(2);
        if (line.stalled) startMatching();
    });
}

TEST_P(HostileServerTest, InTheEditor) {
    scrambler.add(FaceProtocol{}, 8);
    attack([this] { enter("headIcon"); });
}

TEST_P(HostileServerTest, InTheShop) {
    scrambler.add(RechargeProtocol{}, 8);
    attack([this] { enter(oneIn(2) ? "addMoney" : "addRmb"); });
}

TEST_P(HostileServerTest, InTheRoom) {
    scrambler.add(RoomProtocol{}, 2);
    scrambler.add(wire::Module<GCRoomGameState>{}, 30);
    attack([this] {
        findLobby();
        startMatching();
        waitForScene("room");
        // Between 0 and 59 seconds go by first, so that rounds meet the game at different points.
        for (auto seconds = dice.below(60); seconds > 0; --seconds)
            pass(1);
    });
}

INSTANTIATE_CAMPAIGN(HostileServerTest, 1);

// Serves a damaged descriptor at each start and checks that the client neither fails nor stays
// silent, and that a sound one afterwards still leads to the lobby.
class HostileDescriptorTest : public Campaign {
protected:
    /// A sound answer with members left out or replaced; now and then its bytes are damaged too.
    std::string hostileAnswer() {
        const std::pair<const char*, std::string> sound[]{
            {"isForce", "1"},          {"clientDesc", R"("")"},
            {"msg", R"("")"},          {"warnMsg", R"("")"},
            {"name", R"("月汐港")"},   {"isOnline", "1"},
            {"isOpen", "1"},           {"openMsg", R"("")"},
            {"clientType", "3"},       {"version", "0"},
            {"resourceURL", R"("")"},  {"newVersion", "0"},
            {"coreVersion", R"("1")"}, {"addressPort", std::to_string(line.port())}};
        std::string members;
        for (const auto& [key, value] : sound) {
            // A member is left out one time in ten and otherwise replaced one time in five, so it
            // stays sound in 72 of 100 answers. All 14 do so in about one answer in a hundred.
            if (!oneIn(10)) members += fmt::format(R"("{}": {}, )", key, oneIn(5) ? hostileValue() : value);
        }
        // One byte changes. This comes before the address is added, which therefore stays as
        // chosen below; the check for emptiness keeps below() from being asked for a number under
        // 0.
        if (oneIn(5) && !members.empty())
            members[dice.below(members.size())] = static_cast<char>(dice.next());

        // No address that could lead off this machine.
        const char* address =
            oneIn(3) ? dice.pick(std::array{"null", "[]", R"("")", R"("::1")", "{}"}) : R"("127.0.0.1")";
        const std::string answer = fmt::format(R"({{{}"addressIP": {}}})", members, address);
        // One answer in ten is no object with members at all but a bare hostile value.
        return oneIn(10) ? hostileValue() : answer;
    }

private:
    std::string hostileValue() {
        // Among these are numbers just past common limits: 2147483648 is one more than a signed
        // 32-bit integer holds, and -9223372036854775809 one less than a 64-bit one. The 5000
        // brackets are nested and never closed, and the last string exceeds kDescriptorBytes by
        // its two quotes.
        return dice.pick(std::array<std::string, 17>{
            "0", "-1", "65537", "2147483648", "-9223372036854775809", "1e308", "0.5", "null", "true", "[]",
            R"({"a": {}})", R"("0")", R"("%s%n{}\u0000\n")", R"("\ud83d\udc3a")", std::string(5000, '['),
            '"' + std::string(20000, 'W') + '"', '"' + std::string(kDescriptorBytes, 'W') + '"'});
    }
};

TEST_P(HostileDescriptorTest, AnyAnswerLeavesTheClientRunning) {
    const CapturedLog log;
    // A copy, because the loop overwrites the page itself.
    const WebPeer::Page sound = web.pages[kDescriptorPath];
    for (int round = 0; round < 15; ++round) {
        using enum WebPeer::Page::Delivery;
        const WebPeer::Page& page = web.pages[kDescriptorPath] = {
            .body = hostileAnswer(),
            .status = oneIn(10) ? dice.pick(std::array{204, 302, 500}) : 200,
            .delivery = oneIn(10) ? dice.pick(std::array{CutHalfway, StallHalfway}) : Whole};
        trace("hostile descriptor {}", page.body.substr(0, 600));
        start();

        // The logo never stays without a word.
        for (int frames = 0; stage().isScene("logo") && texts().empty(); ++frames) {
            ASSERT_LT(frames, 100);
            // The first 30 frames run at normal speed, the rest a second each, so the limit of 100
            // frames leaves over a minute for a stalled download to be given up.
            pass(frames < 30 ? kFrameDelay : 1);
        }
        for (int gestures = 0; gestures < 6 && !stage().isScene("main"); ++gestures) {
            monkey.act();
            pass(0.2);
        }
        // A touch still held down would reach into the next start.
        monkey.letGo();
    }
    // The last run needs a descriptor that leads to the server again.
    web.pages[kDescriptorPath] = sound;
    startToLogin();
    findLobby();
    EXPECT_TRUE(log.isPlain());
}

// Three seeds of 15 rounds make 45 answers, unless MOONHARBOR_SEED picks a single seed.
INSTANTIATE_CAMPAIGN(HostileDescriptorTest, 3);

}  // namespace
}  // namespace moonharbor::test
