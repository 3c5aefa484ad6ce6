// The editor against the dev server, over real sockets.
#include <random>

#include <gmock/gmock.h>

#include "config/FaceLayers.h"
#include "devserver/store/Accounts.h"
#include "modules/face/FaceCatalogue.h"
#include "modules/face/FaceDefine.h"
#include "modules/face/LookCodec.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"
#include "support/client/PlayTest.h"
#include "support/face/EditorHands.h"

namespace moonharbor::test {
namespace {

using devserver::Money;
using ::testing::Contains;
using ::testing::ElementsAre;

// A new player has 30 diamonds and 300 silver coins.
class FaceJourneyTest : public PlayTest {
protected:
    // Waits for the main screen and for the look from the server before opening the editor, so
    // that no test starts on an editor without a look. The account is read after the login that
    // sets it.
    FaceJourneyTest() {
        logInAs();
        waitUntil([] { return shown("MainTip") && Face::getInstance().myFaceData; });
        player = Master::getInstance().getAccount();
        hands.open();
    }

    // Starts the client again while the server and its accounts live on. What a test finds
    // afterwards therefore comes from the server or from the device's storage, not from memory.
    void restart() {
        start();
        waitForScene("main");
        waitUntil([] { return Face::getInstance().myFaceData.has_value(); });
        step(0.5);
    }

    // Both conditions are needed: the checkout has to be gone and the save has to be confirmed.
    // The short step after them lets the remaining messages and frames run.
    void waitForSave() {
        waitUntil([] { return !shown("buyPop") && Face::getInstance().isSaveSuccess; });
        step(0.2);
    }

    devserver::Accounts& accounts() { return server()->accounts(); }
    // Reads the server's own record instead of the client's copy, so a change that never arrived
    // shows up as a difference.
    FaceLook savedLook() { return fromWire(accounts().look(player)); }
    Money balances() { return accounts().get(player).money; }

    EditorHands hands{*this};
    std::string player;
};

TEST_F(FaceJourneyTest, RunsShortTopsUpBuysAndFindsEverythingAfterARestart) {
    hands.wear("Hat_4");  // 80 diamonds
    tap("buy");
    tap("pay");
    saveScreen("FaceShortOfDiamonds");
    tap("goto");
    waitUntil([] { return shown("recharge.editItem1.pay"); });
    tap("recharge.editItem1.pay");  // 60 diamonds
    tap("wxPay");
    // 30 diamonds at the start and 60 bought make 90; the hat then takes 80 and leaves 10.
    waitUntil([] { return Master::getInstance().getRmb() == 90; });

    // Leaving the shop is enough to complete the purchase that ran short. The test does not tap
    // pay a second time.
    tap("recharge.back");
    waitForSave();
    EXPECT_THAT(toasts(), Contains("购买并保存成功"));
    EXPECT_EQ(textOf("money.rmb"), "10");

    restart();
    hands.open();
    hands.openCategory(FacePart::Hat);
    EXPECT_TRUE(shown("Hat_4.selectedBg") && shown("Hat_4.itemHasText"));
    EXPECT_EQ(textOf("money.rmb"), "10");
}

TEST_F(FaceJourneyTest, ASaveThatTheServerNeverGotIsMadeAfterARestart) {
    hands.wear("Hat_1");
    // The line is cut before the tap, so the save is lost on its way. The check after the client
    // has stopped proves that the server has not seen the hat.
    server()->cutOff(player);
    tap("buy");
    stop();
    server().step();
    ASSERT_FALSE(savedLook()[FacePart::Hat].isWorn());

    restart();
    // The hat can only come from the copy kept on the device, which is sent to the server after
    // the restart.
    EXPECT_EQ(ownLook()[FacePart::Hat].n, "Hat_1");
    EXPECT_EQ(savedLook(), ownLook());
    EXPECT_EQ(Master::getInstance().getDBStrVal("face", "myFaceInfo"), "");
}

TEST_F(FaceJourneyTest, APurchaseLostWithTheConnectionIsNotTakenForTheNextOne) {
    hands.wear("Hat_3");
    tap("buy");
    // Cut between opening the checkout and paying, so the request for Hat_3 gets no answer. Two
    // seconds later the client is connected again.
    server()->cutOff(player);
    tap("pay");
    step(2);
    ASSERT_TRUE(Master::getInstance().connection().isConnected());
    tap("buyPop.close");

    // Hat_1 replaces the priced hat, leaving Mouth_8 to be paid for. If the lost request were
    // still pending, the answer to this one would wrongly count Hat_3 as owned.
    hands.wear("Hat_1");
    hands.wear("Mouth_8");
    tap("buy");
    tap("pay");
    waitForSave();
    EXPECT_THAT(accounts().items(player), ElementsAre(1012008));
    EXPECT_EQ(savedLook()[FacePart::Mouth].n, "Mouth_8");
    EXPECT_FALSE(Face::getInstance().cart.owns(*FaceConfig::findByPicture("Hat_3")));
}

TEST_F(FaceJourneyTest, AfterRandomTapsExactlyTheTickedEntriesAreChargedOnce) {
    // Plenty of money keeps the four rounds from running short, which would open the shop instead.
    // The restart makes the client load the new balance.
    accounts().addMoney(player, {.diamonds = 9000, .silver = 90000});
    restart();
    hands.open();

    std::mt19937 random(2024);
    const auto anyCell = [&random] {
        // The centres of four columns, 177, 419, 661 and 903, in two rows: one of the eight cells
        // on a page.
        return Vec2{177.f + 242.f * (random() % 4), random() % 2 ? 640.f : 352.f};
    };
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Goes on past 25 visits until the cart has two entries, so that at least one can be
        // unticked while another stays.
        for (int visit = 0; visit < 25 || Face::getInstance().cart.entries().size() < 2; ++visit) {
            hands.openCategory(FaceDefine::categoryX[random() % FaceDefine::categoryX.size()]);
            if (random() % 2) hands.flip(1);
            tap(anyCell());
            if (!shown("changeColor")) continue;
            tap("changeColor");
            tap(anyCell());
            tap(Vec2{540, 1500});
        }

        // Only the grid's first row is in reach without scrolling.
        auto ticked = Face::getInstance().cart.entries();
        tap("buy");
        // Runs from the back, so erasing an entry does not shift those still to come. The bound
        // leaves the last entry ticked: with two entries only index 0 is tried, with four or more
        // the indices 2, 1 and 0.
        for (std::size_t i = std::min<std::size_t>(3, ticked.size() - 1); i-- > 0;) {
            if (random() % 3 == 0) continue;
            tap("buyPop.editItem" + std::to_string(ticked[i].item->id));
            ticked.erase(ticked.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const CartTotals totals = totalsOf(ticked);
        const Money before = balances();
        // The position is taken beforehand because the second tap must land on the same spot even
        // if the first has closed the checkout. The balance below shows that the double tap is
        // charged once.
        const Vec2 pay = centerOf(find("buyPop.pay"));
        tapAt(pay);
        tapAt(pay);
        waitForSave();
        EXPECT_EQ(balances(), (Money{before.diamonds - totals.diCount, before.silver - totals.siCount}));

        const FaceLook look = savedLook();
        const std::vector<int> owned = accounts().items(player);
        // A picture without a row has no price to pay and counts as paid.
        const auto isUnpaid = [&owned](const FaceItem* row) {
            return row && row->isPriced() && !isInTable(row->id, owned);
        };
        EXPECT_EQ(look, ownLook());
        for (const FacePart part : FaceLook::kSlotParts) {
            // A covered part may hold something unpaid, as it is not in view and was not offered
            // at the checkout.
            if (isCovered(look, part)) continue;
            EXPECT_FALSE(isUnpaid(FaceConfig::findByPicture(look[part].n))) << look[part].n;
            for (const PaletteColor& colour : builtInPalette()) {
                const bool worn = colour.categoryID == categoryCode(part) && colour.rgb == look.colorOf(part);
                EXPECT_FALSE(worn && isUnpaid(dyeRowOf(colour))) << colour.id;
            }
        }
    }
}

}  // namespace
}  // namespace moonharbor::test
