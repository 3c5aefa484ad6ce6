// The whole client against the dev server, whose relay shares the game's port.
#include "native/voice/TZVoice.h"
#include "support/client/PlayTest.h"

namespace moonharbor::test {
namespace {

class RoomVoiceTest : public PlayTest {
protected:
    bool isAdmittedWith(const std::string& key) {
        serve({.wait = 0, .voiceAppKey = "between friends"});
        clientSetup.settings.voiceAppKey = key;
        logInAs();
        tap("MainTip.close");
        tap("noviceModel");
        waitForScene("room");
        step(0.5);
        return TZ::TZVoice::getInst().isInRoom();
    }
};

TEST_F(RoomVoiceTest, EnteringAGameJoinsItsVoiceRoom) {
    EXPECT_TRUE(isAdmittedWith("between friends"));
}

TEST_F(RoomVoiceTest, AnotherKeyPlaysTheGameWithoutVoice) {
    EXPECT_FALSE(isAdmittedWith("a guess"));
}

}  // namespace
}  // namespace moonharbor::test
