// Whole purchases: the client, its payment stand-ins and the dev server, over real sockets.
#include <gmock/gmock.h>

#include "core/ui/Controls.h"
#include "modules/recharge/ui/RechargePopUI.h"
#include "native/TZApple.h"
#include "native/TZWeixin.h"
#include "support/client/PlayTest.h"

namespace moonharbor::test {
namespace {

using testing::Contains;
using testing::Not;

// A new player has 30 diamonds and 300 silver coins.
class ShopJourneyTest : public PlayTest, public testing::WithParamInterface<DevicePlatform> {
protected:
    // The device is set before logging in, so that the whole session runs as that platform.
    ShopJourneyTest() {
        clientSetup.device = GetParam();
        logInAs();
        tap("MainTip.close");
    }

    static bool isAndroid() { return GetParam() == DevicePlatform::Android; }

    // Returns only once both starting balances are on screen, so the taps that follow do not race
    // the server's first reply.
    void openShop(std::string_view plusButton) {
        tap(plusButton);
        waitForBalances(30, 300);
    }

    // Of the tested devices only Android puts a choice of payment method between the price and the
    // payment; on the others the tap on the price is enough.
    void payIfAsked() {
        if (isAndroid()) tap("wxPay");
    }

    // Polls because the replies come over a real socket. Both labels must match in the same poll,
    // so a purchase that changed the wrong balance never passes.
    void waitForBalances(int diamonds, int silver) {
        waitUntil([&] {
            return find<Label>("recharge.money.rmb").getString() == std::to_string(diamonds) &&
                   find<Label>("recharge.money.money").getString() == std::to_string(silver);
        });
    }

    // Each test runs once for each device under the same screenshot names, so a single device
    // writes them.
    void saveOnce(const std::string& name) {
        if (isAndroid()) saveScreen(name);
    }
};

TEST_P(ShopJourneyTest, BuysDiamondsAndExchangesThem) {
    openShop("addMoney");
    saveOnce("ShopDiamonds");
    tap("editItem2.pay");
    saveOnce("ShopPayMethod");
    payIfAsked();
    // This pack adds 180 diamonds: 30 + 180 = 210, with the silver untouched.
    waitForBalances(210, 300);
    EXPECT_THAT(toasts(), Contains("购买成功(*^▽^*)"));
    EXPECT_FALSE(shown("payMethodPop"));

    step(2.5);
    tap("cb2");
    saveOnce("ShopSilver");
    tap("editItem13.pay");
    saveOnce("ShopConfirm");
    tap("ConfirmPop.confirm");
    // The exchange spends the same 180 diamonds, 210 - 180 = 30, and adds 1900 coins to the 300.
    waitForBalances(30, 2200);
    EXPECT_THAT(toasts(), Contains("兑换成功(*^▽^*)"));
    EXPECT_FALSE(shown("pop"));

    tap("back");
    EXPECT_EQ(find<Label>("coin.money").getString(), "2200");
}

TEST_P(ShopJourneyTest, BuysMissingDiamondsWithAndWithoutTheExchange) {
    openShop("addRmb");
    tap("editItem12.pay");  // 600 coins for 60 diamonds
    saveOnce("ShopMissingDiamonds");
    tap("buyDi");
    payIfAsked();
    // The pack bought holds 60 diamonds and the exchange spends them at once: 30 + 60 - 60 = 30,
    // while the silver goes from 300 to 900.
    waitForBalances(30, 900);
    EXPECT_THAT(toasts(), Contains("购买并兑换成功(*^▽^*)"));
    EXPECT_FALSE(shown("pop") || shown("payMethodPop"));

    step(2.5);
    tap("editItem12.pay");
    // Switches the automatic exchange off, so the same offer now buys diamonds only: 30 + 60 = 90,
    // and the silver stays at 900.
    tap("autoBuySi");
    tap("buyDi");
    payIfAsked();
    waitForBalances(90, 900);
    EXPECT_THAT(toasts(), Contains("购买成功(*^▽^*)"));
    EXPECT_FALSE(shown("pop") || shown("payMethodPop"));
}

TEST_P(ShopJourneyTest, SellsSilverInsideTheEditor) {
    tap("headIcon");
    // The pop-up is attached to the current scene's UI, so the editor has to be in place and
    // loaded first.
    waitUntil([] { return scene().getUI().name == "Face" && !shown("FaceLoading"); });
    RechargePopUI::open(scene().getUI(), RechargePopUI::Tag::SilverShort);
    saveOnce("ShopSilverShort");
    tap("goto");
    EXPECT_FALSE(shown("pop"));
    waitForBalances(30, 300);

    tap("editItem12.pay");
    tap("buyDi");
    payIfAsked();
    waitForBalances(30, 900);
    // The shop was opened over the editor, so going back has to uncover it with the new silver
    // balance already shown.
    tap("recharge.back");
    EXPECT_EQ(scene().name, "face");
    EXPECT_FALSE(shown("recharge"));
    EXPECT_TRUE(isShowing("900"));
}

// A suite of its own, because the payment sandboxes used here exist for the two phone platforms
// and not for Windows.
class PhoneShopJourneyTest : public ShopJourneyTest {};

TEST_P(PhoneShopJourneyTest, OnlyThePaymentThatGoesThroughIsCredited) {
    auto& sandbox = isAndroid() ? TZ::TZWeixin::getInst().sandbox() : TZ::TZApple::getInst().sandbox();
    openShop("addMoney");
    int payments = 0;
    for (const auto outcome : {TZ::PayOutcome::Cancelled, TZ::PayOutcome::Failed}) {
        sandbox.nextOutcome = outcome;
        tap("editItem6.pay");
        payIfAsked();
        ++payments;
        // Waits until the sandbox has counted this attempt; the extra half second then gives a
        // wrongly credited purchase time to show its toast.
        waitUntil([&] { return sandbox.paymentsStarted() == payments; });
        step(0.5);
        EXPECT_THAT(toasts(), Not(Contains("购买成功(*^▽^*)")));
        // An unsuccessful payment leaves the choice of method open on Android, where it would
        // cover the next price button.
        if (isAndroid()) tap("PayMethodPop.close");
    }

    sandbox.nextOutcome = TZ::PayOutcome::Paid;
    tap("editItem1.pay");
    payIfAsked();
    // 30 + 60 = 90 is the successful pack alone, so neither earlier attempt was credited late.
    waitForBalances(90, 300);
    EXPECT_EQ(sandbox.paymentsStarted(), 3);
}

// GoogleTest appends this to the test's name, so the names must differ between devices and hold
// only letters, digits or underscores.
std::string deviceName(const testing::TestParamInfo<DevicePlatform>& info) {
    return std::string(toName(info.param));
}

INSTANTIATE_TEST_SUITE_P(, ShopJourneyTest,
                         testing::Values(DevicePlatform::Android, DevicePlatform::Ios,
                                         DevicePlatform::Windows),
                         deviceName);
// Parameters are not inherited from the base suite's instantiation; without its own, GoogleTest
// reports this suite as a failure.
INSTANTIATE_TEST_SUITE_P(, PhoneShopJourneyTest,
                         testing::Values(DevicePlatform::Android, DevicePlatform::Ios), deviceName);

}  // namespace
}  // namespace moonharbor::test
