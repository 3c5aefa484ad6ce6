/*
 * Checks how a named build variant and a settings file combine into the addresses and keys the
 * client uses, and that wrong names or settings are refused with a message that tells what is
 * wrong.
 */
#include <gmock/gmock.h>

#include "platform/Config.h"
#include "platform/PlatformConfig.h"
#include "support/engine/EngineTest.h"

namespace moonharbor::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using ConfigTest = EngineTest;

TEST_F(ConfigTest, AVariantTakesItsAddressesAndKeysFromTheSettingsFile) {
    const auto settings = Settings::load(tempDir().write(
        "s.json",
        R"({"internalHost": "lan:1", "reportHost": "log:2", "reportKey": "key", "statisKeyA": "A"})"));
    {
        const Config config("preiosLocal", settings);
        // The host from the settings, port included, goes into a fixed path; the query carries the
        // variant's device type and versions.
        EXPECT_EQ(config.ServerURL,
                  "http://lan:1/moonharbor-domain-names-service/domainNameDynamicServlet"
                  "?deviceType=1&clientType=2&clientVersion=2.0.0&resVersion=1");
        EXPECT_EQ(config.ReportURL, "http://log:2/report.php");
        EXPECT_EQ(config.ReportKey, "key");
        EXPECT_EQ(config.StatisAppKey, "A");
    }
    const Config config("preandroid", settings);
    // The file sets a report host and key, yet this variant takes up neither.
    EXPECT_EQ(config.ReportURL + config.ReportKey, "");
    EXPECT_EQ(PlatformConfig::all().size(), 20);
}

// A misspelt key such as "hots" is an error and not ignored, and a number is not turned into text.
TEST_F(ConfigTest, FaultsAreNamed) {
    EXPECT_THAT([] { Config("plan9"); }, ThrowsMessage<std::runtime_error>(HasSubstr("plan9")));
    for (const auto& [text, fault] :
         {std::pair{"[]", "not a JSON object"}, std::pair{R"({"hots": ""})", "not a setting"},
          std::pair{R"({"reportKey": 7})", "not a text"}}) {
        const std::string path = tempDir().write("s.json", text);
        EXPECT_THAT([&] { Settings::load(path); }, ThrowsMessage<std::runtime_error>(EndsWith(fault)));
    }
}

}  // namespace
}  // namespace moonharbor::test
