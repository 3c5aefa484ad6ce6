/*
 * Checks that a store's values survive being written and read again, and that a file it cannot use
 * is renamed while the store starts empty.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/io/KeyValueStore.h"
#include "support/engine/EngineTest.h"

namespace moonharbor::test {
namespace {

TEST(KeyValueStoreTest, KeepsTypedValuesInAFileThatOnlyItsOwnerCanRead) {
    namespace fs = std::filesystem;
    const TempDir folder;
    {
        engine::KeyValueStore store(folder.path());
        // The byte 0xff cannot occur in UTF-8, so it comes back as the replacement character.
        store.setString("text", "月\xff");
        store.setInteger("number", 1LL << 40);
        store.setBool("flag", true);
        store.flush();
    }
    const engine::KeyValueStore store(folder.path());
    EXPECT_EQ(store.getString("text"), "月\uFFFD");
    EXPECT_EQ(store.getInteger("number"), 1LL << 40);
    EXPECT_TRUE(store.getBool("flag"));
    // A value of another type gives the fallback.
    EXPECT_EQ(store.getInteger("text", 7), 7);
    EXPECT_EQ(fs::status(folder.path() + "store.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeyValueStoreTest, MovesADamagedFileAside) {
    for (const char* damaged : {"", R"({"a": 1)", "[1]", R"({"a": 1, "b": {}})"}) {
        const TempDir folder;
        const std::string path = folder.write("store.json", damaged);
        // The last text does hold 1 under this key, but its nested object spoils the whole file,
        // so nothing is taken from it.
        EXPECT_EQ(engine::KeyValueStore(folder.path()).getInteger("a"), 0);
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged")) << damaged;
    }
}

}  // namespace
}  // namespace moonharbor::test
