/*
 * Covers the two ways of loading textures, sheets and animations: a queue that reports progress
 * through events, and pools that count who still needs a file. The first fixture turns each event
 * into a short string, so that order, counters and failures can be compared at once. Most checks
 * then look into the engine caches, which are the shared state behind both loaders, to see what
 * was really loaded or dropped.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureCache.h"
#include "legacy/managers/AsyncLoader.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::legacy {
namespace {

using namespace testing;
using enum ResourcePools::LoadType;

const std::string kBlock = "assets/block.png";
const std::string kBadge = "res/tou_676.png";
const std::string kSheet = "res/common/LvUp.plist";
const std::string kEffect = "res/common/effect/BuildBlink.json";

bool isCached(const std::string& png) {
    return engine::TextureCache::getInstance().find(png) != nullptr;
}

bool isLoaded(const std::string& json) {
    return engine::ArmatureCache::getInstance().isLoaded(json);
}

class AsyncLoaderTest : public test::LegacyTest {
protected:
    AsyncLoaderTest() {
        loader->addEventListener(AsyncLoader::Load, [this](const AsyncLoader::LoadRecord& record) {
            const auto& [png, armature, param] = record.item;
            // An item carries either a png or an armature path; the nested value_or picks the one
            // that is set.
            events.push_back(std::string(record.etype == AsyncLoader::Finish ? "finish " : "onLoad ") +
                             png.value_or(armature.value_or("")) + ' ' + param +
                             std::to_string(record.loadedIndex) + '/' + std::to_string(record.resIndex) +
                             (record.loaded ? "" : " failed"));
        });
    }

    std::shared_ptr<AsyncLoader> loader = std::make_shared<AsyncLoader>();
    std::vector<std::string> events;
};

TEST_F(AsyncLoaderTest, LoadsOneItemAFrameWhateverOtherQueuesDo) {
    // A second queue runs alongside to show that its item neither appears in these events nor uses
    // up this loader's turn.
    const auto other = std::make_shared<AsyncLoader>();
    other->addResource(kBadge);
    other->start();

    // Starting an empty queue must not block the later start, once items have been added.
    loader->start();
    loader->addResource(kBlock, "a");
    loader->addResource("res/absent.png", "b");
    loader->addArmatureFileInfo(kEffect);
    loader->start();
    EXPECT_THAT(events, IsEmpty());
    stepFrame();
    EXPECT_THAT(events, SizeIs(1));
    step(0.1);
    // The first of three items already reports 2/3. A missing file is marked as failed but does
    // not stop the queue, and the finishing event comes with both counters back at 0.
    EXPECT_THAT(events, ElementsAre("onLoad " + kBlock + " a2/3", "onLoad res/absent.png b3/3 failed",
                                    "finish " + kEffect + " 0/0"));

    events.clear();
    // The texture is in the cache by now, yet its event still waits for the next frame, so
    // listeners are not called from inside start.
    loader->addResource(kBlock, "cached");
    loader->start();
    EXPECT_THAT(events, IsEmpty());
    stepFrame();
    EXPECT_THAT(events, ElementsAre("finish " + kBlock + " 0/0"));

    // The scene control now uses the animation too, so removing the loader's files must leave it
    // loaded.
    scene().addArmatureFrame(kEffect);
    loader->removeAllArmatureFileInfo();
    EXPECT_TRUE(isLoaded(kEffect)) << "a control owns it";
}

TEST_F(AsyncLoaderTest, AResetQueueHearsNothingOfTheItemUnderWay) {
    loader->addArmatureFileInfo(kEffect);
    loader->addResource(kBlock);
    loader->start();
    // Puts the queued image into the cache by another route before the loader gets to it; removing
    // the loader's resources drops it all the same.
    engine::TextureCache::getInstance().addImage(kBlock);
    loader->removeAllResouce();
    // Must silence the animation already under way: the following 0.1 seconds bring no event.
    loader->resetQueue();
    step(0.1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(isCached(kBlock));
    loader->removeAllArmatureFileInfo();
    EXPECT_FALSE(isLoaded(kEffect));
}

class LoadManagerTest : public test::LegacyTest {
protected:
    LoadManager& pools = game.pools;
};

TEST_F(LoadManagerTest, AFileGoesWithItsLastPoolButAnAnimationStays) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The same name "A" under WINDOW and SCENE makes two separate pools, so the sheet has two
    // holders and survives the release of the first.
    pools.loadPlist(kSheet, {}, WINDOW, "A");
    pools.loadPlist(kSheet, {}, SCENE, "A");
    pools.loadImage(kBlock, WINDOW, "A");
    pools.loadArmatureFileInfo(kEffect, WINDOW, "A");

    pools.releaseWindow("A");
    EXPECT_TRUE(frames.isLoaded(kSheet) && isCached("res/common/LvUp.png"));
    EXPECT_FALSE(isCached(kBlock) || pools.getRefMapTexture(kBlock));
    pools.releaseScene("A");
    EXPECT_FALSE(frames.isLoaded(kSheet) || isCached("res/common/LvUp.png"));
    // The animation belonged only to the released window pool and nevertheless stays loaded.
    EXPECT_TRUE(isLoaded(kEffect));

    const std::string shared = "image/share/SharedSource.plist";
    // Files of this shared sheet are not entered in a pool, and an attempt to remove the sheet is
    // refused with an exception.
    pools.addPlistPool(shared, {}, WINDOW, "A");
    EXPECT_FALSE(pools.hasPool(LoadManager::Kind::Plist, shared));
    EXPECT_THROW(pools.removePlist(shared), ContractError);
}

TEST_F(LoadManagerTest, MemoryWarningsDropUnheldTexturesAtMostOnceInSixSeconds) {
    int clearings = 0;
    // Replaces the store's clearing hook, so each memory warning that is acted upon can be
    // counted.
    game.stores.ClearDataExceptList = [&](auto kept) {
        EXPECT_THAT(kept, Contains("xls/Item"));
        ++clearings;
    };
    pools.loadImage(kBlock, MANUAL, "owner");
    // Named for the same owner, but not counted as held: the badge is dropped between 0.4 and 0.6
    // seconds after the warning, while the image loaded directly stays.
    pools.loadImageAsync(kBadge, MANUAL, "owner");
    EXPECT_FALSE(isCached(kBadge));
    pools.memory_deal();
    step(0.4);
    EXPECT_TRUE(isCached(kBadge));
    step(0.2);
    EXPECT_FALSE(isCached(kBadge));
    EXPECT_TRUE(isCached(kBlock));

    // This warning comes 3.6 seconds after the first and is ignored. The next one, at 7.6 seconds,
    // is acted upon although only 4 seconds have passed since the ignored one, so an ignored
    // warning does not restart the wait.
    stepFrame(3);
    pools.memory_deal();
    EXPECT_EQ(clearings, 1);
    stepFrame(4);
    pools.memory_deal();
    EXPECT_EQ(clearings, 2);
}

TEST_F(LoadManagerTest, AFightListCompletesOnceThoughModelsAreUnknownOrMissing) {
    using enum FigureAttr;
    // Names are looked up by kind and id. The monster has none, and the totem's name is joined
    // with the 3 from its list entry to give "absent3".
    game.figures.animation_name = {{{kAttrSoldier, 1}, "Reed"}, {{kAttrTotem, 1}, "absent"}};
    std::vector<std::pair<double, std::string>> progress;
    int completions = 0;
    const auto complete = [&] { ++completions; };

    pools.loadFightModelListAsyncForWait(
        {{1, kAttrSoldier}, {1, kAttrMonster}, {1, kAttrTotem, 3}}, complete,
        [&](double percent, auto file) { progress.emplace_back(percent, file); });
    step(0.1);
    // The monster without a name counts as done, so the first file already brings 2 of 3. The
    // missing totem logs an error and still completes the list.
    EXPECT_THAT(progress, ElementsAre(Pair(DoubleEq(200. / 3), "image/armature/fight/model/Reed/Reed.json"),
                                      Pair(100, "image/armature/fight/totem/absent3/absent3.json")));
    EXPECT_TRUE(isLoaded(progress.at(0).second));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("absent3")));
    // Completion is not signalled together with the last progress report but in a later step.
    EXPECT_EQ(completions, 0);
    step(0.1);
    EXPECT_EQ(completions, 1);

    // An empty list still completes, whereas the animation's callback is cancelled with its load,
    // so the count rises by one and not by two.
    pools.loadFightModelListAsyncForWait({}, complete);
    pools.loadArmatureFileInfoAsync(kEffect, WINDOW, "A", complete);
    pools.clearAsyncCache();
    step(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(isLoaded(kEffect));
}

TEST_F(LoadManagerTest, ReportsOnlyTheTexturesThatAWindowLeftBehind) {
    // Cached before the snapshot, so the badge is not blamed on the window although the window
    // loads it as well.
    engine::TextureCache::getInstance().addImage(kBadge);
    pools.recordOpenCached();
    pools.loadImage(kBadge, WINDOW, "背包");
    pools.loadImage(kBlock, WINDOW, "背包");
    pools.compareOpenCached("背包");
    // Capturing can start after the comparison because the report is printed later, during the
    // step.
    internal::CaptureStdout();
    step(1.1);
    EXPECT_THAT(internal::GetCapturedStdout(),
                AllOf(HasSubstr("背包窗口没有释放的资源：\n\"" + kBlock), Not(HasSubstr(kBadge))));
}

}  // namespace
}  // namespace moonharbor::legacy
