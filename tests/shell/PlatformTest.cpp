/*
 * Checks pieces that need no login screen: variant configuration, the key-value store, the word
 * filter and the MD5 helper. Files are written into temporary folders and read back through the
 * code under test, so each case starts from known contents. The store is tested by closing one
 * instance and opening another on the same folder.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "modules/master/SensitiveFilter.h"
#include "native/Util.h"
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
        // The variant decides which settings it uses: internalHost ends up in the server address,
        // reportHost and reportKey in the error report.
        const Config config("preiosLocal", settings);
        EXPECT_EQ(config.ServerURL,
                  "http://lan:1/moonharbor-domain-names-service/domainNameDynamicServlet"
                  "?deviceType=1&clientType=2&clientVersion=2.0.0&resVersion=1");
        EXPECT_EQ(config.ReportURL, "http://log:2/report.php");
        EXPECT_EQ(config.ReportKey, "key");
        EXPECT_EQ(config.StatisAppKey, "A");
    }
    const Config config("preandroid", settings);
    // This variant has no error report even though the settings offer one. Joining the two texts
    // checks both for emptiness at once.
    EXPECT_EQ(config.ReportURL + config.ReportKey, "");
    // Has to be changed together with the table of variants.
    EXPECT_EQ(PlatformConfig::all().size(), 20);
}

TEST_F(ConfigTest, FaultsAreNamed) {
    EXPECT_THAT([] { Config("plan9"); }, ThrowsMessage<std::runtime_error>(HasSubstr("plan9")));
    // Each text breaks one rule: the file must hold an object, its members must be known settings
    // and their values must be texts.
    for (const auto& [text, fault] :
         {std::pair{"[]", "not a JSON object"}, std::pair{R"({"hots": ""})", "not a setting"},
          std::pair{R"({"reportKey": 7})", "not a text"}}) {
        const std::string path = tempDir().write("s.json", text);
        EXPECT_THAT([&] { Settings::load(path); }, ThrowsMessage<std::runtime_error>(EndsWith(fault)));
    }
}

TEST(KeyValueStoreTest, KeepsTypedValuesInAFileThatOnlyItsOwnerCanRead) {
    namespace fs = std::filesystem;
    const TempDir folder;
    {
        // The inner scope closes this store, so the one below can get its values only from the
        // file.
        engine::KeyValueStore store(folder.path());
        store.setString("text", "月\xff");
        store.setInteger("number", 1LL << 40);
        store.setBool("flag", true);
        store.flush();
    }
    const engine::KeyValueStore store(folder.path());
    // The byte FF is not valid UTF-8 and comes back as the replacement character, while the rest
    // of the text survives.
    EXPECT_EQ(store.getString("text"), "月\uFFFD");
    // 2^40 does not fit into 32 bits, so a narrowing on the way would show.
    EXPECT_EQ(store.getInteger("number"), 1LL << 40);
    EXPECT_TRUE(store.getBool("flag"));
    // A value of another type counts as absent and yields the given default.
    EXPECT_EQ(store.getInteger("text", 7), 7);
    EXPECT_EQ(fs::status(folder.path() + "store.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeyValueStoreTest, MovesADamagedFileAside) {
    // The cases are an empty file, a cut one, an array and a nested object. The last is valid JSON
    // and holds "a", yet it reads as 0: one bad member discards the whole file.
    for (const char* damaged : {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": {}})"}) {
        const TempDir folder;
        const std::string path = folder.write("store.json", damaged);
        EXPECT_EQ(engine::KeyValueStore(folder.path()).getInteger("a"), 0);
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged")) << damaged;
    }
}

TEST(SensitiveFilterTest, MasksWhatOneWalkWithoutBacktrackingFinds) {
    constexpr std::string_view kWords[] = {"", "AB", "ABC", "XYZ", "YQ", "赌博", "a.*"};
    const SensitiveFilter filter(kWords);
    // "ABC" gives "**C" because the shorter AB matches first. In "XYQ" the walk begun at X fails
    // on Q and does not go back to Y, so YQ is missed. In "XYQ YQ" the second YQ is found, and
    // then both are masked. In "AAB" the walk starts anew at the A that broke it. "a.*" is taken
    // literally, and its three characters also become two stars.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"不要赌博啊赌博", "不要**啊**"},
                                                         {"ABC", "**C"},
                                                         {"XYQ", "XYQ"},
                                                         {"XYQ YQ", "X** **"},
                                                         {"AAB", "A**"},
                                                         {"赌南", "赌南"},
                                                         {"a.*b", "**b"}};
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(filter.filterSensitiveWord(text), masked);
        EXPECT_EQ(filter.hasSensitiveWord(text), masked != text) << text;
    }
}

TEST(UtilTest, DigestsAreLowerCaseMd5) {
    // Stored keys and report signatures are built from this digest, so a change of letter case
    // would alter both.
    EXPECT_EQ(TZ::Util::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace moonharbor::test
