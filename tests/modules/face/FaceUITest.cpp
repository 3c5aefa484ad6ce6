/*
 * Plays the editor in a real scene against a scripted peer: taps and drags go in, and the tests
 * read what is shown, which messages were sent and what look the client holds. Nothing is answered
 * by itself in the checkout and save tests; the test sends each confirmation or refusal, which
 * lets it choose the moment and the result code. The fixture's serverLook stands for the server's
 * record, so a test changes it before sending it. The last tests need no editor and cover payments
 * and other players' looks.
 */
#include <filesystem>

#include "config/FaceItemConfig.h"
#include "config/FaceLooks.h"
#include "core/ui/RadioButton.h"
#include "core/ui/ScrollView.h"
#include "engine/scene/Director.h"
#include "modules/face/LookCodec.h"
#include "modules/face/ui/FaceItemUI.h"
#include "modules/master/Master.h"
#include "modules/recharge/Protocol.h"
#include "modules/room/Protocol.h"
#include "native/TZWeixin.h"
#include "scene/FaceScene.h"
#include "scene/MainScene.h"
#include "support/client/ClientTest.h"
#include "support/face/EditorHands.h"

namespace moonharbor::test {
namespace {

using enum FacePart;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Walks the whole tree below root, so cells on pages built in advance count too, not just those in
// view.
int countCells(const Control& root) {
    int count = dynamic_cast<const FaceItemUI*>(&root) ? 1 : 0;
    for (const Control* child : root.getChildrenByType<Control>()) {
        count += countCells(*child);
    }
    return count;
}

// Keeps the order of the request, as the tests compare it with the order of the taps.
std::vector<int> idsOf(const std::vector<FaceBuyItem>& items) {
    std::vector<int> ids;
    for (const FaceBuyItem& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

class FaceUITest : public ClientTest {
protected:
    void logInWithLook() {
        logIn();
        send(GCFaceGetInfo{toWire(serverLook)});
        setBalances(200, 2000);
    }

    // Forgets the messages sent while opening, so a later take sees only what the test itself has
    // caused.
    void enterEditor() {
        logInWithLook();
        hands.open();
        peer.clear();
    }

    void setBalances(int diamonds, int silver) { send(GCRechargeGetMoneyInfo{diamonds, silver}); }

    // Opens the checkout only when it is not open yet, so a second call taps pay again in the same
    // popup and keeps its ticks.
    void pay() {
        if (!shown("buyPop")) tap("buy");
        tap("pay");
    }

    static bool isTicked(const std::string& cell) { return shown(cell + ".selectedBg") != nullptr; }
    static bool isSelected(std::string_view button) { return find<RadioButton>(button).getSelected(); }
    // The dot of the current page is the black one.
    static bool isMarked(std::string_view dot) {
        return find<DisplayObject>(dot).node().getColor() == Color{0, 0, 0};
    }

    // Sent to the client by logInWithLook. A test that needs another saved look has to change it
    // before calling enterEditor.
    FaceLook serverLook = defaultLook(FaceSex::Female);
    EditorHands hands{*this};
};

TEST_F(FaceUITest, OpensBehindItsCoverAndWaitsForALookThatHasNotArrived) {
    logIn();
    // The scene is opened directly, without a look having been sent, which is the state that this
    // test needs.
    stage().replaceScene(make<FaceScene>());
    saveScreen("FaceLoading");
    EXPECT_EQ(peer.takeAll<CGFaceGetColorInfo>().size(), 1u);

    step(0.5);
    EXPECT_FALSE(shown("FaceLoading"));
    EXPECT_TRUE(peer.take<CGFaceGetInfo>());
    EXPECT_EQ(countCells(scene()), 0);
    // Without a look there is nothing to save or move, so neither the tap nor the drag may send a
    // save or fail.
    tap("buy");
    drag(find<DisplayObject>("header"), {0, 50});
    EXPECT_FALSE(peer.take<CGFaceSaveInfo>());

    send(GCFaceGetInfo{toWire(serverLook)});
    EXPECT_TRUE(isTicked("Face_1"));
    // A page has eight cells, so at most two pages are built at a time, however many the catalogue
    // has.
    EXPECT_LE(countCells(scene()), 16);
    saveScreen("Face");
    for (const auto& [name, width] : {std::pair("FaceNarrow", 443.f), std::pair("FaceWide", 720.f)}) {
        engine::Director::getInstance().setFrameSize({width, 960});
        EXPECT_FLOAT_EQ(centerOf(find("buy")).x, width);
        saveScreen(name);
    }
}

TEST_F(FaceUITest, FlippingCrossesIntoTheNextCategoryAndTabAndBack) {
    enterEditor();
    // Nose is the last category of its tab and has a single page, so one flip leads into the next
    // tab.
    hands.openCategory(Nose);
    // Gives the category bar time to finish scrolling before its position is compared with the end
    // of its range.
    step(1.1);
    EXPECT_FLOAT_EQ(find("categoryBarCon").getPositionX(), find<ScrollView>("categoryBar").minX);

    hands.flip(1);
    EXPECT_TRUE(isSelected("cb2") && isSelected("cs05") && isMarked("page1"));
    hands.flip(1);
    EXPECT_TRUE(isSelected("cs05") && isMarked("page2"));
    // The first flip back returns to page 1 of the same category, the second to the nose in the
    // first tab. The third enters the category before it at its last page, not its first.
    hands.flip(-1);
    hands.flip(-1);
    EXPECT_TRUE(isSelected("cb1") && isSelected("cs10"));
    hands.flip(-1);
    EXPECT_TRUE(isSelected("cs12") && isMarked("page2"));

    EXPECT_EQ(ownLook(), serverLook) << "a drag tapped a cell";
    EXPECT_TRUE(shown("buyReady"));
}

TEST_F(FaceUITest, CellsTicksToolsAndTheBadgeFollowEachTap) {
    enterEditor();
    hands.openCategory(Hat);
    // The blank cell goes by the name of the part. It is ticked because no hat is worn, and then
    // there is nothing to move.
    EXPECT_TRUE(isTicked("Hat"));
    EXPECT_FALSE(shown("move"));

    hands.wear("Hat_3");
    EXPECT_TRUE(isTicked("Hat_3") && !isTicked("Hat"));
    EXPECT_TRUE(shown("move.move2") && !shown("changeColor"));
    // The button offers a purchase while something priced is worn and a plain save once the blank
    // cell has taken it off.
    EXPECT_EQ(textOf("itemNumText"), "1");
    EXPECT_EQ(textOf("buyText"), "购买形象");
    saveScreen("FaceHats");

    tap("Hat");
    EXPECT_FALSE(shown("itemNum") || shown("move"));
    EXPECT_EQ(textOf("buyText"), "保存形象");
}

TEST_F(FaceUITest, ACellAndASwatchTakeATapInEachCorner) {
    enterEditor();
    // Ticks another cell before each corner. Otherwise the cell would still be ticked from the
    // corner before, and a tap that missed would pass.
    const auto expectCornersToTick = [this](const std::string& cell, std::string_view other) {
        for (const Vec2 corner : {Vec2{-119, -142}, Vec2{119, -142}, Vec2{-119, 142}, Vec2{119, 142}}) {
            tap(other);
            tap(centerOf(find(cell)) + corner);
            EXPECT_TRUE(isTicked(cell)) << cell << " at " << corner.x << ", " << corner.y;
        }
    };
    tap("changeColor");
    expectCornersToTick("color1023002", "color1023001");
    // A tap beside the popup closes it, which the category buttons need to be in reach again.
    tap(Vec2{540, 1500});

    hands.openCategory(Hat);
    expectCornersToTick("Hat", "Hat_3");
}

TEST_F(FaceUITest, EachPlusOpensItsPageOfTheShopOverTheEditor) {
    enterEditor();
    for (const auto& [plus, page] : {std::pair("addRmb", "recharge.cb1"), {"addMoney", "recharge.cb2"}}) {
        tap(plus);
        EXPECT_TRUE(isSelected(page));
        tap("recharge.back");
    }
    EXPECT_FALSE(shown("recharge"));
    EXPECT_FALSE(peer.take<CGFaceSaveBuy>());
}

TEST_F(FaceUITest, ADragMovesThePartByItsDistanceFromTouchDown) {
    enterEditor();
    hands.openCategory(Mouth);
    press({540, 1400});
    // Both events count as one step of 1.8, together 3.6, although the second lies a single pixel
    // further on. The distance is measured from where the finger went down, not from the last
    // event. The 10 pixels of height are too few to move the mouth.
    moveTo({640, 1410});
    moveTo({641, 1410});
    release();
    EXPECT_FLOAT_EQ(ownLook()[Mouth].x.value(), serverLook[Mouth].x.value() + 2 * 1.8f);
    EXPECT_EQ(ownLook()[Mouth].y, serverLook[Mouth].y);
    EXPECT_FALSE(shown("buyReady"));
}

TEST_F(FaceUITest, ADesktopDragMovesFurther) {
    // The device has to be set before the editor opens. Here the drag of 10 moves the nose by the
    // full 10, and the 80 sideways do nothing because a nose moves only up and down.
    clientSetup.device = DevicePlatform::Windows;
    enterEditor();
    hands.openCategory(Nose);
    drag({540, 1400}, {80, 10}, 1);
    EXPECT_FLOAT_EQ(ownLook()[Nose].y.value(), serverLook[Nose].y.value() + 10);
}

TEST_F(FaceUITest, APartSavedWithoutAPlaceIsDraggedFromItsPicturesHome) {
    clientSetup.device = DevicePlatform::Windows;
    // Without a saved y the drag starts from the place that the picture has in the tables. The
    // missing x or y is filled in one by one, so x stays as it was.
    serverLook[Nose].y.reset();
    enterEditor();
    saveScreen("FaceUnplacedNose");
    hands.openCategory(Nose);
    drag({540, 1400}, {80, 10}, 1);
    EXPECT_FLOAT_EQ(ownLook()[Nose].y.value(), findRes(Nose, serverLook[Nose].n).y + 10);
    EXPECT_EQ(ownLook()[Nose].x, serverLook[Nose].x);
    saveScreen("FaceUnplacedNoseDragged");
}

TEST_F(FaceUITest, ADesktopPlacesTheSelectedPictureByTheTuningFileWithoutChangingTheLook) {
    namespace fs = std::filesystem;
    // Builds a resource folder of links to the real files, in which the test can write a tuning
    // file without touching the real one. res/face is made first as a true folder, so the loop
    // finds it present and links its contents instead.
    fs::create_directories(tempDir().path() + "res/face");
    for (const char* folder : {"res/", "res/face/"}) {
        for (const auto& entry : fs::directory_iterator(programFolder() + folder)) {
            const fs::path link = fs::path(tempDir().path()) / folder / entry.path().filename();
            if (!fs::exists(link) && link.filename() != "face.json") fs::create_symlink(entry, link);
        }
    }
    clientSetup.engine.resourceRoot = tempDir().path();
    clientSetup.device = DevicePlatform::Windows;
    // The file is cut off in the middle. The editor must open regardless, with the face in its
    // normal place, where the skin colour is sampled.
    tempDir().write("res/face/face.json", R"([{"name": "Face_1", "x": )");
    enterEditor();
    const Vec2 betweenTheEyes{540, 1310};
    const Color skin = capture().at(betweenTheEyes);

    // The completed file takes effect on the next frame and pushes the face aside, so the sampled
    // point changes colour. The look is compared as well, because the tuning must not reach a
    // save.
    tempDir().write("res/face/face.json", R"([{"name": "Face_1", "x": 900, "y": 0}])");
    stepFrame();
    EXPECT_FALSE(isNear(capture().at(betweenTheEyes), skin));
    EXPECT_EQ(ownLook(), serverLook);
}

TEST_F(FaceUITest, SwatchesDyeAtOnceAndADyeFromAPageNotYetBuiltLeavesTheCart) {
    enterEditor();
    GCFaceGetColorInfo palette;
    // Sixteen unpriced colours fill two pages of eight, which puts the pink dye alone on the
    // third.
    for (int i = 0; i < 16; ++i) {
        palette.list.push_back({900 + i, 5, i, 10 + i * 15, 80, 200});
    }
    palette.list.push_back({1023013, 5, 16, 255, 136, 181});
    send(palette);
    hands.openCategory(FHair);
    tap("changeColor");
    hands.flip(1);
    hands.flip(1);
    tap("color1023013");
    EXPECT_TRUE(isTicked("color1023013") && isMarked("colorPop.page3"));
    EXPECT_EQ(textOf("itemNumText"), "1");

    tap(Vec2{540, 1500});
    ASSERT_FALSE(shown("colorPop"));
    // The popup opens anew, so the third page with the pink dye need not be built when another
    // colour is chosen.
    tap("changeColor");
    // The empty palette arrives while the popup is open. Its swatches still work: number 901 has
    // red 10 + 1 * 15 = 25. Choosing it must take the pink dye out of the cart even though the
    // palette no longer lists it.
    send(GCFaceGetColorInfo{});
    tap("color901");
    EXPECT_EQ(ownLook()[BHair].co, getColorInt({25, 80, 200}));
    EXPECT_FALSE(shown("itemNum"));

    tap(Vec2{540, 1500});
    // Only a popup opened after the change shows the empty palette.
    tap("changeColor");
    EXPECT_FALSE(shown("colorPop.editItem1") || shown("colorPop.pageNum"));
}

TEST_F(FaceUITest, AnUntintedFaceTicksTheFirstSwatch) {
    enterEditor();
    tap("changeColor");
    // The face has no tint of its own, yet one swatch should show as chosen: the first skin stands
    // for the untinted picture.
    EXPECT_TRUE(isTicked("color1023001"));
    saveScreen("FaceColorPop");
    tap("color1023002");
    EXPECT_TRUE(isTicked("color1023002") && !isTicked("color1023001"));
}

TEST_F(FaceUITest, LeavingAsksFirstAndDropsWhatIsNotSaved) {
    enterEditor();
    hands.wear("Hat_1");
    // The second tap finds nothing left to save, so there is one message and one toast.
    tap("buy");
    tap("buy");
    EXPECT_EQ(peer.takeAll<CGFaceSaveInfo>().size(), 1u);
    EXPECT_THAT(toasts(), ElementsAre("保存成功"));
    step(2.5);

    hands.wear("Hat_3");
    // Three ways out of the question: cancel and a tap beside the popup both stay in the editor,
    // ok leaves it. The priced hat is then gone and the saved Hat_1 is back.
    tap("back");
    saveScreen("FaceQuitPop");
    tap("cancel");
    tap("back");
    tap(Vec2{540, 300});
    EXPECT_TRUE(stage().isScene("face") && !shown("commonPop"));

    tap("back");
    tap("ok");
    EXPECT_TRUE(stage().isScene("main") && shown("faceClip"));
    EXPECT_EQ(ownLook()[Hat].n, "Hat_1");
    EXPECT_TRUE(Face::getInstance().cart.empty());
}

TEST_F(FaceUITest, WhatWasTriedOnDoesNotOutliveAnEditorThatAnotherSceneReplaces) {
    enterEditor();
    hands.wear("Hat_3");
    // Skips the back button and its question, so the look has to be restored when the scene goes
    // away.
    stage().replaceScene(make<MainScene>());
    stepFrame();
    EXPECT_EQ(ownLook(), serverLook) << "the next visit would save the priced hat for nothing";
}

TEST_F(FaceUITest, ASaveIsSentAgainUntilItIsConfirmedAndOnlyForItsAccount) {
    enterEditor();
    hands.wear("Hat_1");
    tap("buy");
    // A result other than 1 does not confirm the save, so it stays pending and is sent again when
    // the editor is next opened.
    send(GCFaceSaveInfo{2});
    tap("back");
    peer.clear();
    hands.open();
    EXPECT_EQ(peer.take<CGFaceSaveInfo>().value().info.Hat.n, "Hat_1");

    // Another account logs in on the same device. The pending save must neither change its look
    // nor be sent in its name.
    Master::getInstance().setAccount("someone else");
    send(GCFaceGetInfo{toWire(serverLook)});
    EXPECT_EQ(ownLook(), serverLook);

    // Back on the first account, the old look from the server triggers the pending save once more.
    Master::getInstance().setAccount(kAccount);
    send(GCFaceGetInfo{toWire(serverLook)});
    EXPECT_EQ(peer.take<CGFaceSaveInfo>().value().info.Hat.n, "Hat_1");

    // After the confirmation nothing is pending, so the server's look is taken as it comes.
    send(GCFaceSaveInfo{1});
    send(GCFaceGetInfo{toWire(serverLook)});
    EXPECT_EQ(ownLook(), serverLook);
    EXPECT_FALSE(peer.take<CGFaceSaveInfo>());
}

TEST_F(FaceUITest, AStoredCopyThatDoesNotDecodeIsDiscarded) {
    logIn();
    // The stored text breaks off in the middle. It must be dropped, since keeping it would repeat
    // the failure with each look that arrives.
    Master::getInstance().setDBStrVal("face", "myFaceInfo", "{\"Hat\":");
    send(GCFaceGetInfo{toWire(serverLook)});
    EXPECT_EQ(ownLook(), serverLook);
    EXPECT_FALSE(peer.take<CGFaceSaveInfo>());
    EXPECT_EQ(Master::getInstance().getDBStrVal("face", "myFaceInfo"), "");
}

TEST_F(FaceUITest, ALookThatArrivesInMidEditStartsTheEditAfresh) {
    enterEditor();
    hands.wear("Hat_3");
    tap("buy");
    // Counted with the checkout open. One node fewer afterwards means that the popup was removed
    // and that the rebuilt editor left no second copy of its parts behind.
    const std::size_t nodes = scene().getUI().node().getChildren().size();
    serverLook.wear(Hat, "Hat_1");
    send(GCFaceGetInfo{toWire(serverLook)});

    EXPECT_FALSE(shown("buyPop") || shown("itemNum"));
    EXPECT_EQ(scene().getUI().node().getChildren().size(), nodes - 1);
    EXPECT_TRUE(isTicked("Hat_1"));
}

TEST_F(FaceUITest, TheCheckoutTotalsWhatIsTickedAndSendsOnlyThat) {
    enterEditor();
    // Four priced pictures and a dye make the five entries in the title.
    for (const char* picture : {"Hat_3", "Glasses_3", "Eye_8", "F.Hair_10"}) {
        hands.wear(picture);
    }
    tap("changeColor");
    tap("color1023013");
    tap(Vec2{540, 1500});
    tap("buy");
    EXPECT_EQ(textOf("buyTitleNum"), "已选5件专属装扮：");
    EXPECT_EQ(textOf("buyTitlePrice"), "60");
    EXPECT_EQ(textOf("buyTitlePrice2"), "1100");
    EXPECT_EQ(find<ScrollView>("buyBar").minY, -98);

    // Unticks the glasses. The request then lists the rest in the order of the taps, and the dye
    // carries no picture.
    tap("editItem1004003");
    saveScreen("FaceBuyPop");
    pay();
    const auto request = peer.take<CGFaceSaveBuy>().value();
    EXPECT_THAT(idsOf(request.list), ElementsAre(1003003, 1009008, 1005010, 1023013));
    EXPECT_EQ(request.list.back().pic, std::nullopt);

    // The confirmation closes the checkout, marks the goods as owned, asks for the buy list again
    // and saves the look.
    send(GCFaceSaveBuy{1});
    EXPECT_THAT(toasts(), ElementsAre("保存成功", "购买并保存成功"));
    EXPECT_FALSE(shown("buyPop") || shown("itemNum"));
    EXPECT_TRUE(isShowing("已拥有"));
    EXPECT_TRUE(peer.take<CGFaceGetBuyList>());
    EXPECT_EQ(peer.take<CGFaceSaveInfo>().value().info.Glasses.n, "");
}

TEST_F(FaceUITest, NothingIsSentWithoutTicksOrMoneyAndDiamondsAreCheckedFirst) {
    enterEditor();
    hands.wear("Hat_3");
    hands.wear("Glasses_3");
    setBalances(0, 0);
    EXPECT_EQ(textOf("money.rmb"), "0");

    // Both kinds of money are short, but one message is shown, the one for diamonds. With the hat
    // unticked the glasses remain, which cost silver.
    pay();
    EXPECT_TRUE(isShowing("你的钻石不足"));
    tap(Vec2{540, 60});
    tap("editItem1003003");
    pay();
    EXPECT_TRUE(isShowing("你的银币不足"));
    tap(Vec2{540, 60});
    tap("editItem1004003");
    pay();
    EXPECT_THAT(toasts(), ElementsAre("未选择购买物品"));

    tap("buyPop.close");
    EXPECT_FALSE(peer.take<CGFaceSaveBuy>());
    // Unticking affects the order, not the cart, so both things are still worn and counted after
    // the popup closes.
    EXPECT_EQ(textOf("itemNumText"), "2");
}

TEST_F(FaceUITest, ARefusedPresetIsOfferedAgainWithoutItsFreeParts) {
    enterEditor();
    hands.wear("Character_1");
    saveScreen("FacePresets");
    pay();
    // The five priced parts travel in a list of their own. After the refusal the checkout must
    // again count one item, not six.
    EXPECT_EQ(peer.take<CGFaceSaveBuy>().value().freeList.size(), 5u);
    send(GCFaceSaveBuy{3});
    EXPECT_THAT(toasts(), IsEmpty());

    tap("buyPop.close");
    tap("buy");
    EXPECT_EQ(textOf("buyTitleNum"), "已选1件专属装扮：");
}

TEST_F(FaceUITest, ALateConfirmationCoversOnlyWhatWasSentAndARepeatedOneNothing) {
    enterEditor();
    hands.wear("Hat_3");
    pay();
    pay();
    // Glasses are added between the request and its answer. The answer pays for the hat alone, and
    // nothing is saved while the glasses are unpaid.
    tap("buyPop.close");
    hands.wear("Glasses_3");
    send(GCFaceSaveBuy{1});
    EXPECT_EQ(textOf("itemNumText"), "1");
    EXPECT_FALSE(peer.take<CGFaceSaveInfo>());

    tap("buy");
    // The glasses were never sent, so no number of further confirmations may take them out of the
    // checkout or start a save.
    send(GCFaceSaveBuy{1});
    send(GCFaceSaveBuy{1});
    EXPECT_TRUE(shown("editItem1004003"));
    EXPECT_FALSE(peer.take<CGFaceSaveInfo>());
}

TEST_F(FaceUITest, WeixinPayParametersStartAPaymentOnAnyScreen) {
    // Only logged in, without the editor, so the payment must not depend on its scene. The page is
    // served by the test's own web server.
    logIn();
    web.pages["/sandbox/pay"] = {"{}"};
    send(GCFaceGetWeixinPayInfo{"order", "http://" + web.hostAndPort(), "0", "secret"});
    EXPECT_EQ(TZ::TZWeixin::getInst().sandbox().paymentsStarted(), 1);
    step(0.5);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(FaceUITest, OtherPlayersLooksAreKeptByIdAndReplaced) {
    logIn();
    send(GCFaceGetPlayerInfoList{{{"a", toWire(randomLook(1))}, {"b", toWire(randomLook(2))}}});
    // The second list names only player a, whose look is replaced; b keeps the one from the first
    // list.
    send(GCFaceGetPlayerInfoList{{{"a", toWire(randomLook(3))}}});
    EXPECT_THAT(Face::getInstance().playerFaceDataList,
                ElementsAre(::testing::Pair("a", randomLook(3)), ::testing::Pair("b", randomLook(2))));
}

TEST_F(FaceUITest, OtherPlayersLooksLastAsLongAsTheirRoomAndStayUntilTheListAfterThem) {
    logIn();
    // Builds the seat list of a room, with seats counted from 1.
    const auto seated = [](std::vector<std::string> ids) {
        GCRoomPlayerListInfo list{.key = ""};
        for (std::size_t seat = 0; seat < ids.size(); ++seat)
            list.list.push_back({.id = ids[seat], .pos = static_cast<int>(seat) + 1});
        return list;
    };
    const auto keptIds = [] {
        std::vector<std::string> ids;
        for (const auto& [id, look] : Face::getInstance().playerFaceDataList)
            ids.push_back(id);
        return ids;
    };
    send(GCFaceGetPlayerInfoList{{{"a", toWire(randomLook(1))}, {"b", toWire(randomLook(2))}}});
    send(seated({"a", "b"}));
    EXPECT_THAT(keptIds(), ElementsAre("a", "b"));

    // The next room's looks come ahead of the last list of this one.
    send(GCFaceGetPlayerInfoList{{{"b", toWire(randomLook(3))}, {"c", toWire(randomLook(4))}}});
    // This list still belongs to the old room. It must not drop c, who has a look but no seat yet.
    send(seated({"a", "b"}));
    EXPECT_THAT(keptIds(), ElementsAre("a", "b", "c"));
    // The first list of the new room removes a, who is not in it. Player b sits in both rooms and
    // keeps the newer look.
    send(seated({"b", "c"}));
    EXPECT_THAT(keptIds(), ElementsAre("b", "c"));
    EXPECT_EQ(Face::getInstance().playerFaceDataList.at("b"), randomLook(3));
}

}  // namespace
}  // namespace moonharbor::test
