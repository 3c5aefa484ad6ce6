/*
 * Logs players in over sockets and checks who is let in, who is thrown out and what is remembered.
 * A full login first asks for a key and then sends it back; later logins can rely on the device or
 * on a token instead. The fixture offers two connections to one server, enough to let them compete
 * for an account. Accounts live in a directory owned by the fixture, so a server that is stopped
 * and restarted finds them again.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "devserver/services/Nickname.h"
#include "modules/face/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "support/engine/TempDir.h"
#include "support/server/SocketPlayer.h"

namespace moonharbor::test {
namespace {

using namespace PacketID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct ServerLoginTest : testing::Test {
    // Sends no key, so the server has only the account and the device to go by. The connection is
    // temporary and ends with the statement, leaving player and other untouched.
    std::optional<int> autoLogIn(const std::string& account, const std::string& deviceId) {
        return SocketPlayer(server)
            .ask<GCAskLogin>(CGAskLogin{.pAccount = account, .deviceId = deviceId})
            .result;
    }

    // Declared before the server, which needs the path when it is built and must be gone before
    // the directory is removed.
    TempDir dataDir;
    TestServer server{{.dataDir = dataDir.path()}};
    SocketPlayer player{server};
    SocketPlayer other{server};
};

TEST_F(ServerLoginTest, AnswersLastAndOnlyToTheKeyItGaveOut) {
    // Requests sent before the key exchange get no answer at all.
    player.send(CGRechargeGetMoneyInfo{});
    player.send(CGInitInfo{"early", 1});
    EXPECT_THAT(player.numbers(), IsEmpty());

    const auto auth = player.ask<GCLoginAuth>(CGLoginAuth{.loginType = 1});
    EXPECT_EQ(auth.connectType, 0);
    EXPECT_FALSE(auth.name.empty());
    // A key is bound to the connection that asked for it. The failed attempt with an empty key
    // does not use it up, as the login below still succeeds.
    EXPECT_NE(other.ask<GCAskLogin>(CGAskLogin{.pAccount = "a", .authKey = auth.authKey}).result, 0);
    EXPECT_NE(player.ask<GCAskLogin>(CGAskLogin{.pAccount = "a", .authKey = ""}).result, 0);

    player.send(CGAskLogin{.pAccount = "a", .authKey = auth.authKey});
    // The login answer comes last, so a client that sees it already has its settings, look and
    // purchases.
    EXPECT_THAT(player.numbers(), ElementsAre(GC_HUMAN_INFO, GC_SETTINGS, GC_FACE_GET_INFO,
                                              GC_FACE_GET_BUY_LIST, GC_ASK_LOGIN));
    EXPECT_EQ(player.ask<GCHEARTBEAT>(CGHEARTBEAT{2}).reason, 2);
}

TEST_F(ServerLoginTest, AnAutomaticLoginNeedsTheDeviceOfTheLastFullOne) {
    EXPECT_NE(autoLogIn("a+b", "phone"), 0);
    player.logIn("a+b", "phone");
    EXPECT_NE(autoLogIn("a+b", "tablet"), 0);
    // "a+b" and "a%20b" are two encoded forms of "a b" and must lead to the same account.
    EXPECT_EQ(autoLogIn("a%20b", "phone"), 0);
    // A full login on the tablet replaces the remembered device, so the phone is refused from then
    // on.
    other.logIn("a+b", "tablet");
    EXPECT_NE(autoLogIn("a+b", "phone"), 0);
}

TEST_F(ServerLoginTest, AWeixinCodeStaysValidAndItsAccountCannotBeTyped) {
    const CGLoginAuth code{.sdkInfo = "code", .loginType = 2};
    const auto auth = player.ask<GCLoginAuth>(code);
    EXPECT_EQ(player.ask<GCAskLogin>(CGAskLogin{"", auth.pAccount, 0, auth.authKey, 0, "phone"}).result, 0);
    EXPECT_EQ(other.ask<GCLoginAuth>(code).pAccount, auth.pAccount);
    // Knowing the account name is not enough here: a full login that names it is refused from a
    // strange device and accepted from the one already used.
    EXPECT_NE(other.logIn(auth.pAccount, "stranger").result, 0);
    EXPECT_EQ(other.logIn(auth.pAccount, "phone").result, 0);
}

TEST_F(ServerLoginTest, ASecondLoginKicksButAReLoginDoesNot) {
    const std::string firstToken = player.logIn("a").token;
    other.logIn("a");
    EXPECT_EQ(player.take<GCKick>().value().reason, 1);

    player.reconnect();
    EXPECT_EQ(player.ask<GCLoginAuth>(CGLoginAuth{.connectType = 1}).connectType, 1);
    // The first token still works after the login of other, and works twice. The displaced
    // connection is closed without a kick message.
    player.ask<GCReLogin>(CGReLogin{.token = firstToken});
    player.ask<GCReLogin>(CGReLogin{.token = firstToken});
    EXPECT_FALSE(other.take<GCKick>());
    EXPECT_FALSE(other.isConnected());

    // A login from another device ends the first token; from now on it is refused with reason 10,
    // just like an empty one.
    SocketPlayer(server).logIn("a", "another device");
    player.reconnect();
    for (const std::string& token : {firstToken, std::string()}) {
        EXPECT_EQ(player.ask<GCKick>(CGReLogin{.token = token}).reason, 10);
    }
}

TEST_F(ServerLoginTest, NamingChecksTheNameAndCountsTheInvitationOnce) {
    other.enterLobby("taken");
    player.logIn("a");
    player.clear();
    const int inviter = std::stoi(other.id());
    // Refusals fall into three results: 1 for a name in use, 2 for an unacceptable name or second
    // field, 3 for an inviter who is unknown or is the player himself.
    const std::pair<CGInitInfo, int> refused[] = {
        {{"taken", 1}, 1},      {{"", 1}, 2},        {{"一二三四五六七", 1}, 2},
        {{"我是管理员", 1}, 2}, {{"a\nb", 1}, 2},    {{"\xe4\xb8", 1}, 2},
        {{"fine", 3}, 2},       {{"fine", 1, 5}, 3}, {{"fine", 1, std::stoi(player.id())}, 3},
    };
    for (const auto& [request, result] : refused)
        EXPECT_EQ(player.ask<GCInitInfo>(request).result, result) << request.name;

    // Four wide characters and four narrow ones are 8 + 4 = 12, just within the limit; the quote
    // and dashes must be stored as plain text.
    player.send(CGInitInfo{"一二三四'--;", 2, inviter});
    EXPECT_THAT(player.numbers(), ElementsAre(GC_INIT_INFO, GC_FACE_GET_INFO, GC_FACE_GET_BUY_LIST));
    player.clear();
    // A second naming returns the first name and must not raise the inviter's count again.
    EXPECT_EQ(player.ask<GCInitInfo>(CGInitInfo{"again", 1, inviter}).name, "一二三四'--;");
    EXPECT_EQ(other.takeAll<GCHumanInfo>().back().info->inviteCnt, 1);
}

// The family emoji counts 2, so ten letters before it make 12 and pass, while eleven make 13 and
// fail.
TEST(NicknameTest, ANameIsMeasuredAsTheClientMeasuresIt) {
    const std::pair<std::string, bool> names[] = {
        {"abcdefghijkl", true},
        {"一二三四五六", true},
        {"一二三四五六七", false},
        {"bcdefghijk👨‍👩‍👧", true},
        {"abcdefghijk👨‍👩‍👧", false},
        {"e\u0301é🇨🇳🇯🇵🇺🇸月", true},
        {"abcdefghijke\u0301", false},
        {"a\nb", false},
        {"\xe4\xb8", false},
    };
    for (const auto& [name, allowed] : names)
        EXPECT_EQ(devserver::isAllowedNickname(name), allowed) << name;
}

TEST_F(ServerLoginTest, AccountsSurviveARestartAndHoldNoSecretInTheClear) {
    player.logIn("secret-account", "secret-device");
    player.send(CGInitInfo{"月", 2});
    FaceMyInfo look;
    look.Hat = {"Hat_3", "1.5", "-2", 0, 1};
    EXPECT_EQ(player.ask<GCFaceSaveInfo>(CGFaceSaveInfo{look}).ret, 1);
    // The server is stopped before its file is read, so that the data written so far can be found
    // in it.
    server.stop();

    std::ostringstream file;
    file << std::ifstream(dataDir.path() + "accounts.sqlite").rdbuf();
    // Account and device share the prefix "secret-", so one search covers both. The name must be
    // found, which shows that the search reads real data.
    EXPECT_THAT(file.str(),
                testing::AllOf(HasSubstr("月"), Not(HasSubstr("secret-")), Not(HasSubstr(player.token()))));

    server.restart();
    player.reconnect();
    player.ask<GCReLogin>(CGReLogin{.token = player.token()});
    EXPECT_EQ(player.logIn("secret-account", "secret-device").name, "月");
    EXPECT_EQ(player.take<GCFaceGetInfo>().value().info, look);
}

TEST_F(ServerLoginTest, ABadFrameEndsOnlyItsOwnConnection) {
    // A packet with the wrong fields and one with an unknown number are survived, as the later
    // login shows; bytes that are no frame at all close the connection.
    other.send({CG_ASK_LOGIN, {std::int64_t{5}}});
    other.send(wire::Packet{12345});
    player.sendBytes("GET / HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(player.isConnected());
    EXPECT_EQ(other.logIn("a").result, 0);
}

}  // namespace
}  // namespace moonharbor::test
