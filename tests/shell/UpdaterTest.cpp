/*
 * Runs the loading screen's update against a scripted web peer, then checks the installed files,
 * the stored version, the requests made and the text on show. A test publishes a version, then
 * lets update() open a fresh screen and step frames until the screen reports its end. The client
 * and its data directory live through a whole test, so each update builds on what the last one
 * left behind.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/managers/AsyncDownloadManager.h"
#include "engine/io/PrivateFile.h"
#include "native/Util.h"
#include "platform/Config.h"
#include "support/client/ClientTest.h"
#include "ui/LoadingBarUI.h"

namespace moonharbor::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Delivery = WebPeer::Page::Delivery;
using Contents = std::map<std::string, std::string>;

class UpdaterTest : public ClientTest {
protected:
    UpdaterTest() {
        startToLogin();
        scene().getUI().setVisible(false);
    }

    /// Announces the version, and serves its file map and the files, each given by its key in the map.
    void publish(int version, const Contents& files) {
        std::vector<std::string> entries;
        for (const auto& [key, bytes] : files) {
            // An entry maps the key to the MD5 and the size in bytes: "a.png" holding "nine" gets
            // size "4".
            entries.push_back(fmt::format(R"("{}": ["{}", "{}"])", key, TZ::Util::MD5(bytes), bytes.size()));
            // A key without a slash belongs to this version's folder, while one with a slash
            // already names the folder that holds it. For version 9, "a.png" is served at /9/a.png
            // and "8/res/a.png" at /8/res/a.png.
            web.pages[key.find('/') == std::string::npos ? fmt::format("/{}/{}", version, key) : "/" + key] =
                {bytes};
        }
        web.pages[fmt::format("/{}/filemap.json", version)] = {
            fmt::format("{{{}}}", fmt::join(entries, ","))};
        Config::getInstance().NewVersion = version;
        Config::getInstance().ResourceURL = web.url();
    }

    void beginUpdate() {
        // Cleared here so that a test's request list covers the latest update alone.
        web.requests.clear();
        // A result left from the previous update would end the wait in update() at once.
        needUp_.reset();
        scene().removeChildByName("Loadingbar");
        auto& screen = scene().addChild(make<LoadingBarUI>());
        // The listener goes on before the start, so an end reported from within startUpdate() is
        // not missed.
        screen.addEventListener(LoadingBarUI::UpdateEnded,
                                [this](const UpdateEndedRecord& end) { needUp_ = end.needUp; });
        screen.startUpdate();
    }

    /// Whether new files were installed.
    bool update() {
        beginUpdate();
        // Either a result arrives or waitUntil() throws, so the dereference below has a value.
        waitUntil([this] { return needUp_.has_value(); });
        return *needUp_;
    }

    // Keys are paths relative to the folder, in sorted order, which is the order ElementsAre must
    // list them in. The iterator throws if the folder is missing, so an IsEmpty check also demands
    // that it exists.
    Contents filesIn(const std::string& name) const {
        const fs::path folder = tempDir().path() + name;
        Contents files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (const auto bytes = engine::readFile(entry.path()))
                files[entry.path().lexically_relative(folder)] = *bytes;
        }
        return files;
    }

    static int installedVersion() { return AsyncDownloadManager::getOldVersion(); }

private:
    // Empty from beginUpdate() until the screen reports its end.
    std::optional<bool> needUp_;
};

TEST_F(UpdaterTest, FetchesAndInstallsOnlyWhatDiffers) {
    // The same bytes as the bundled file, so the map's entry for it must not lead to a copy in
    // "release".
    const std::string shipped = engine::Files::getInstance().read("res/master/LoginSkin.json").value();
    // Two leftovers: one the map does not know, and one under a known name with the wrong bytes.
    // Neither may survive in "download" or reach "release".
    tempDir().write("download/stale.png", "not in the map");
    tempDir().write("download/a.png", "half of");
    publish(9, {{"a.png", "nine"},
                {"8/res/a.png", "eight"},
                {"empty", ""},
                {"1/res/master/LoginSkin.json", shipped}});

    EXPECT_TRUE(update());
    EXPECT_TRUE(isShowing("更新完成，平均速度0.01 kb/s"));
    EXPECT_THAT(filesIn("release"),
                ElementsAre(Pair("a.png", "nine"), Pair("empty", ""), Pair("res/a.png", "eight")));
    EXPECT_THAT(filesIn("download"), IsEmpty());
    EXPECT_EQ(installedVersion(), 9);

    // "8/res/a.png" is unchanged and already installed, so only the map and the new a.png are
    // requested.
    publish(10, {{"a.png", "ten"}, {"8/res/a.png", "eight"}});
    EXPECT_TRUE(update());
    EXPECT_THAT(web.requests, ElementsAre("/10/filemap.json", "/10/a.png"));
    EXPECT_EQ(filesIn("release").at("a.png"), "ten");

    // The key now points to version 10's folder but the content is the installed one. Nothing is
    // installed, yet the stored version still moves on to 11.
    publish(11, {{"10/a.png", "ten"}});
    EXPECT_FALSE(update());
    EXPECT_TRUE(isShowing("当前已是最新版本"));
    EXPECT_EQ(installedVersion(), 11);

    // With the stored version equal to the announced one, not even the map is requested.
    EXPECT_FALSE(update());
    EXPECT_THAT(web.requests, IsEmpty());
}

TEST_F(UpdaterTest, AfterAFailedFileNothingIsInstalledAndTheGoodOnesWait) {
    publish(1, {{"a", "old"}});
    update();

    publish(2, {{"a", "new"}, {"b", "second"}});
    // The last one would stall until its read timed out, ten minutes later, if it were read past its size.
    const WebPeer::Page bads[]{{"second", 200, Delivery::CutHalfway},
                               {"forged"},
                               {"second", 404},
                               {std::string(1 << 20, 'x'), 200, Delivery::StallHalfway, false}};
    for (const WebPeer::Page& bad : bads) {
        // Only the page changes; the map keeps the hash and size of "second". "forged" also has 6
        // bytes, so its hash alone gives it away, and the 404 carries the right bytes under a
        // wrong status.
        web.pages["/2/b"] = bad;
        EXPECT_FALSE(update());
        EXPECT_TRUE(isShowing("网络异常"));
        EXPECT_THAT(filesIn("release"), ElementsAre(Pair("a", "old")));
        EXPECT_EQ(installedVersion(), 1);
    }

    // "a" was fetched during the failed updates and kept, so just the map and "b" are requested
    // now.
    web.pages["/2/b"] = {"second"};
    EXPECT_TRUE(update());
    EXPECT_THAT(web.requests, ElementsAre("/2/filemap.json", "/2/b"));
    EXPECT_THAT(filesIn("release"), ElementsAre(Pair("a", "new"), Pair("b", "second")));
}

TEST_F(UpdaterTest, AnInstallThatFailsHalfwayIsTakenBack) {
    // The file inside makes release/m a folder, so a file "m" cannot take its place. With "a" and
    // "z" on either side of it by name, a replaced neighbour would show in the comparison below.
    for (const char* name : {"release/a", "release/m/in-the-way", "release/z"}) {
        tempDir().write(name, "old");
    }
    const Contents before = filesIn("release");
    publish(1, {{"a", "new"}, {"m", "new"}, {"z", "new"}});
    EXPECT_FALSE(update());
    EXPECT_EQ(filesIn("release"), before);
    EXPECT_EQ(installedVersion(), 0);
}

TEST_F(UpdaterTest, AMalformedMapFetchesNothing) {
    publish(1, {});
    // Besides broken JSON and wrong shapes, these are keys that name no file, leave the folder, or
    // collide. "1/b/../../x" without its version climbs to "../x", and "1/a" lands on the same
    // file as "a".
    for (const char* map :
         {"<html>", "[]", R"({"a": ["x"]})", R"({"a": 1})", R"({"": ["x", 1]})", R"({"1/": ["x", 1]})",
          R"({"/etc/x": ["x", 1]})", R"({"1//etc/x": ["x", 1]})", R"({"..": ["x", 1]})",
          R"({"a": ["x", 1], "1/b/../../x": ["x", 1]})", R"({"a": ["x", 1], "1/a": ["y", 1]})"}) {
        web.pages["/1/filemap.json"] = {map};
        EXPECT_FALSE(update());
        EXPECT_TRUE(isShowing("网络异常")) << map;
        // A sound entry beside a bad one, such as "a" in the last two maps, is not fetched either.
        EXPECT_THAT(web.requests, ElementsAre("/1/filemap.json")) << map;
    }
    EXPECT_EQ(installedVersion(), 0);
}

TEST_F(UpdaterTest, AStalledDownloadShowsItsProgressUntilItTimesOutOrTheScreenGoes) {
    publish(1, {{"big", std::string(1 << 20, 'x')}});
    web.pages["/1/big"].delivery = Delivery::StallHalfway;
    const auto isHalfway = [] { return isShowing("正在下载0.50/1.00MB"); };

    beginUpdate();
    waitUntil(isHalfway);
    saveScreen("Loadingbar");
    EXPECT_FLOAT_EQ(find<Progress>("loadingBar").getPercent(), 50);
    // The two steps lie on either side of the ten-minute read timeout: after 599 seconds the
    // progress still stands, and 2 more pass the limit of 600.
    stepFrame(599);
    EXPECT_TRUE(isHalfway());
    stepFrame(2);
    EXPECT_TRUE(isShowing("网络异常"));

    beginUpdate();
    waitUntil(isHalfway);
    scene().removeChildByName("Loadingbar");
    // Checked without stepping a frame: removing the screen must itself end the transfer and clear
    // its partial file.
    EXPECT_FALSE(engine::Http::getInstance().isBusy());
    EXPECT_THAT(filesIn("download"), IsEmpty());
}

TEST_F(UpdaterTest, AnotherCoreVersionNeedsANewPackage) {
    Config::getInstance().CoreVersion = "2.0";
    beginUpdate();
    // No frame is stepped before this, so the message has to appear during startUpdate() itself.
    EXPECT_TRUE(isShowing("请先下载最新游戏包"));
    tap("confirm");
    EXPECT_TRUE(Main::isRestartDue());
}

TEST_F(UpdaterTest, WithoutAStoredVersionTheBundlesCounts) {
    // The third dotted part is the version. A part that is not wholly a number, or is absent,
    // counts as 0.
    EXPECT_EQ(AsyncDownloadManager::getOldVersion("1.0.7"), 7);
    EXPECT_EQ(AsyncDownloadManager::getOldVersion("1.0.7b"), 0);
    EXPECT_EQ(AsyncDownloadManager::getOldVersion("1.0"), 0);
}

}  // namespace
}  // namespace moonharbor::test
