// Whatever proves who a player is, or pays for him, crosses the line and must not reach a log.

#include <set>

#include "core/utils/Common.h"
#include "engine/base/Log.h"
#include "faults/Campaign.h"
#include "faults/CapturedLog.h"
#include "modules/master/Master.h"
#include "modules/master/Protocol.h"
#include "modules/recharge/Protocol.h"

namespace moonharbor::test {
namespace {

constexpr const char* kVoiceKey = "the-voice-key";
constexpr const char* kReportKey = "the-report-key";

class SecretsTest : public Campaign {
protected:
    // The server logs through logLine, and shares the voice key with the client's settings.
    SecretsTest()
        : Campaign([](devserver::Options& options, const TempDir&) {
              options.voiceAppKey = kVoiceKey;
              options.log = logLine;
          }) {
        clientSetup.settings.voiceAppKey = kVoiceKey;
        clientSetup.settings.reportKey = kReportKey;
    }

    /// Named here and not taken from the templates' marks, which are what is on trial.
    std::set<std::string> secrets() {
        std::set<std::string> found{kVoiceKey, kReportKey};
        // The member pointer settles the message type M. Packets of other types yield no message
        // and are skipped, so one call collects a field from everything the line passed, in either
        // direction.
        const auto gather = [&]<class M>(std::string M::*field) {
            for (const wire::Packet& packet : line.received()) {
                if (const auto message = wire::fromPacket<M>(packet)) found.insert(*message.*field);
            }
        };
        gather(&CGLoginAuth::sdkInfo);
        gather(&GCLoginAuth::authKey);
        gather(&GCLoginAuth::pAccount);
        gather(&CGAskLogin::deviceId);
        gather(&GCAskLogin::token);
        gather(&GCRechargeGetWeixinPayInfo::sign);
        gather(&GCRechargeGetIapInfo::storeUrl);
        // An empty string is found in any text, so one unfilled field would fail the test.
        found.erase("");
        return found;
    }
};

TEST_P(SecretsTest, TheLogsOfAWholeRunHoldNone) {
    // Must exist before the login, whose messages carry most of the secrets.
    const CapturedLog log;
    logInAs();
    findLobby();
    tap("addMoney");
    waitUntil([] { return shown("editItem1.pay"); });
    tap("editItem1.pay");
    if (shown("wxPay")) tap("wxPay");
    waitUntil([] { return Master::getInstance().getRmb() == 90; });

    findLobby();
    startMatching();
    waitForScene("room");
    // Each fault cuts the connection once, and the second that follows gives the client time to
    // come back. The search for CG_RE_LOGIN below relies on this.
    for (const auto fault : {&Line::reset, &Line::close}) {
        (line.*fault)();
        step(1);
    }
    me.frameDelay = 1;
    me.playToResult();
    logInAs();
    line.inject(wire::toPacket(GCKick{1}));
    waitForScene("login");

    const std::string text = log.text();
    // Gathered last, when the line holds the packets of the whole run.
    const std::set<std::string> all = secrets();
    // The two fixed keys and at least six values from messages. Without this floor, a run that
    // gathered nothing would pass.
    EXPECT_GE(all.size(), 8u);
    // Shows that the traffic was logged at all, since an empty log would hold no secret either.
    EXPECT_NE(text.find("CG_RE_LOGIN"), text.npos);
    // The log's rate holds back nothing of an ordinary game.
    EXPECT_EQ(log.heldBackLines(""), 0u);
    for (const std::string& secret : all) {
        EXPECT_EQ(text.find(secret), text.npos) << secret;
        // A secret with reserved characters looks different inside a URL, where the plain search
        // would miss it.
        EXPECT_EQ(text.find(Common::urlEncode(secret)), text.npos) << secret;
    }
}

INSTANTIATE_CAMPAIGN(SecretsTest, 3);

}  // namespace
}  // namespace moonharbor::test
