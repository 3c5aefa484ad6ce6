#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using LoginTest = ClientTest;

TEST_F(LoginTest, WeChatLeadsFromTheLogoIntoTheLobby) {
    start();
    saveScreen("Logo");
    startToLogin();
    saveScreen("Login");
    logIn();
    EXPECT_EQ(scene().getUI().name, "Main");
}

}  // namespace
}  // namespace moonharbor::test
