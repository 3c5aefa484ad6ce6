// The shop against a scripted server, which can answer late, twice or with nonsense.
#include <climits>

#include <gmock/gmock.h>

#include "core/ui/Controls.h"
#include "engine/base/Utf8.h"
#include "engine/text/TextLayout.h"
#include "modules/master/Master.h"
#include "modules/recharge/Recharge.h"
#include "native/TZApple.h"
#include "support/client/ClientTest.h"

namespace moonharbor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace RechargeDefine;

// The price travels as text, which lets the tests send malformed ones; type 1 puts the item on the
// diamond page.
DataItem diamonds(int id, int count, std::string price, std::string pic = "di1Pic") {
    return {.id = id, .goodsCount = count, .pic = std::move(pic), .price = std::move(price), .type = 1};
}

DataItem silver(int id, int count, std::string price) {
    return {.id = id, .goodsCount = count, .pic = "si1Pic", .price = std::move(price), .type = 2};
}

// Here the test plays the server: nothing is answered unless send() does it, so each test decides
// which reply comes, when and how often.
class ShopTest : public ClientTest {
protected:
    /// With 50 diamonds, and a catalogue that is not in order of price.
    void openShop(DevicePlatform device, std::string_view plusButton = "addMoney") {
        clientSetup.device = device;
        logIn();
        tap("MainTip.close");
        // Forgets what was sent while logging in, so a test sees only the requests that opening
        // the shop causes.
        peer.clear();
        tap(plusButton);
        send(GCRechargeGetMoneyInfo{.diCount = 50, .siCount = 5});
        send(GCRechargeGetDataList{{diamonds(3, 1000, "100"), diamonds(2, 300, "30.50"),
                                    diamonds(1, 60, "6.00"), silver(11, 500, "50"), silver(12, 3500, "350"),
                                    silver(13, 99999, "1051")}});
    }

    void tapPrice(int id) { tap("editItem" + std::to_string(id) + ".pay"); }

    // Skips hidden rows and keeps the order of the children, so a result shows both what is on
    // sale and how it is sorted.
    static std::vector<std::string> rows() {
        std::vector<std::string> names;
        for (const auto& row : find("diCon").getChildren()) {
            if (row->isVisible()) names.push_back(row->name);
        }
        return names;
    }

    static std::string textOf(std::string_view path) { return find<Label>(path).getString(); }
};

TEST_F(ShopTest, AsksForEverythingAndListsWhatItCanSell) {
    openShop(DevicePlatform::Ios);
    // ElementsAre also fixes the order of the four requests and rules out a fifth.
    EXPECT_THAT(peer.numbers(), ElementsAre(14001, 14005, 14011, 14003));
    EXPECT_EQ(peer.take<CGRechargeGetDataList>().value().platform, 2);
    EXPECT_EQ(textOf("money.rmb"), "50");
    EXPECT_EQ(textOf("editItem1.di6Txt"), "60钻石");
    // Prices lose their trailing zeros: "6.00" is shown as 6 and "30.50" as 30.5.
    EXPECT_EQ(textOf("editItem1.payTxt"), "6元");
    EXPECT_EQ(textOf("editItem2.payTxt"), "30.5元");

    // A new catalogue replaces the old one, and of these eight entries two survive. The repeated
    // id 1 is listed once, ids 2 to 4 have no readable price, and ids 5 and 6 name a picture that
    // is not accepted for diamonds.
    send(GCRechargeGetDataList{{diamonds(1, 60, "6"), diamonds(1, 60, "6"), diamonds(2, 1, "nan"),
                                diamonds(3, 1, "6元"), diamonds(4, 1, ""), diamonds(5, 1, "6", "pay"),
                                diamonds(6, 1, "6", "si1Pic"), diamonds(7, 1, "6", "di6Pic")}});
    EXPECT_THAT(rows(), ElementsAre("editItem1", "editItem7"));
    // The second row lies at 1295 - 456 = 839, so the entries dropped between the two leave no
    // gap.
    EXPECT_EQ(find("editItem7").getPositionY(), 1295 - 2 * 228);
    tap("cb2");
    EXPECT_THAT(rows(), IsEmpty());

    // The last entry for a currency wins, so diamonds end at 11 and not 10; the entry for the
    // unknown currency 3 changes neither figure.
    send(GCRechargeExchangeInfo{{{1, 10}, {2, 20}, {3, 99}, {1, 11}}});
    EXPECT_EQ(Recharge::getInstance().diExchangeNum, 11);
    EXPECT_EQ(Recharge::getInstance().siExchangeNum, 20);

    tap(centerOf(find("back")) + Vec2{45, 0});  // on the disc, beside the arrow
    EXPECT_EQ(textOf("coin.rmb"), "50");
    tap("addMoney");
    EXPECT_THAT(rows(), IsEmpty()) << "until the catalogue arrives again";
}

TEST_F(ShopTest, OnlyAPriceOfAFewDigitsIsSoldAndEveryNumberStaysOnItsLine) {
    openShop(DevicePlatform::Windows, "addRmb");
    // Counts at both ends of int give the longest numbers a row can be asked to show. "99999" and
    // "0" mark the range of whole prices that is still sold.
    std::vector<DataItem> items{silver(11, INT_MAX, "99999"), silver(12, INT_MIN, "0")};
    // One example for each way to miss the format: far too long although its value is 1, six
    // digits, three decimals, a sign, an exponent, a leading space, no whole part, no decimals
    // after the point, hexadecimal, and a full-width digit.
    const std::string refused[]{
        std::string(900'000, '0') + "1", "123456", "1.234", "-5", "1e3", " 5", ".5", "5.", "0x10", "\uff15"};
    int id = 20;
    for (const std::string& price : refused)
        items.push_back(silver(id++, 1, price));
    send(GCRechargeGetDataList{items});
    send(GCRechargeGetMoneyInfo{.diCount = INT_MAX, .siCount = INT_MIN});
    EXPECT_THAT(rows(), ElementsAre("editItem11", "editItem12"));
    // The balance of INT_MAX covers the 99999, so this opens the confirmation, whose two labels
    // are measured below as well.
    tapPrice(11);
    saveScreen("ShopHostileNumbers");

    for (const char* path : {"editItem11.si6Txt", "editItem11.payTxt", "editItem12.si6Txt", "money.rmb",
                             "money.money", "confirm1Txt", "confirm2Txt"}) {
        SCOPED_TRACE(path);
        const auto& label = find<Label>(path);
        const Skin& box = *label.getSkin();
        // Text may shrink to fit, but to no less than 80% of its designed size minus one: a label
        // designed at 40 has to stay at 31 or more.
        EXPECT_GE(label.getFontSize(), box.initialState().size * 0.8f - 1);
        EXPECT_LE(engine::measureText(utf8::decode(label.getString()), label.getFontSize()), box.width);
    }

    // An oversized description does not cost the item its place on sale; the item is kept and the
    // description emptied.
    DataItem described = silver(13, 1, "5");
    described.desc = std::string(900'000, 'W');
    send(GCRechargeGetDataList{{described}});
    EXPECT_THAT(rows(), ElementsAre("editItem13"));
    EXPECT_THAT(Recharge::getInstance().dataList.page(Currency::Silver).front().data.desc, IsEmpty());
}

TEST_F(ShopTest, OffersTheCheapestPackThatCoversTheShortfall) {
    openShop(DevicePlatform::Windows, "addRmb");
    peer.clear();
    // Costs 1051 with 50 in hand, which leaves 1001 missing. The largest pack holds 1000, so there
    // is no offer, just a toast and no request.
    tapPrice(13);
    EXPECT_FALSE(shown("pop"));
    EXPECT_THAT(toasts(), ElementsAre("你的钻石不足(⊙o⊙)…额"));
    EXPECT_THAT(peer.numbers(), IsEmpty());

    // The price of 350 less the 50 in hand is 300. Pack 2 covers that exactly for 30.50, while
    // pack 3 would cost 100 and pack 1 holds too little.
    tapPrice(12);  // exactly 300 short
    // The balance and the catalogue change under the open pop-up. The offer must stay as it was
    // shown: 300 diamonds from pack 2, although the new catalogue has no such pack.
    send(GCRechargeGetMoneyInfo{.diCount = 0});
    send(GCRechargeGetDataList{{diamonds(9, 5000, "70"), diamonds(8, 10, "8"), silver(12, 3500, "350")}});
    EXPECT_EQ(textOf("buyDiCountTxt"), "300");
    // No reply arrives, so the pop-up stays open and can order again. Each round ends by flipping
    // the automatic exchange, which gives 1, 0, 1.
    for (const int isAuto : {1, 0, 1}) {
        tap("buyDi");
        const auto order = peer.take<CGRechargePaySiNeedDi>().value();
        EXPECT_EQ(std::tie(order.siId, order.diId, order.isAuto, order.payMethod),
                  std::tuple(12, 2, isAuto, 0));
        tap("autoBuySi");
    }

    tap("BuyDiPop.close");
    // With no diamonds left the full 350 are missing, so pack 9 is the one that covers them; pack
    // 8 holds just 10.
    tapPrice(12);
    tap(Vec2{540, 100});  // outside the panel
    tap("cb1");
    // Pack 9 was sent first, but 8 costs 8 and 9 costs 70, so the sorted page shows 8 first.
    EXPECT_THAT(rows(), ElementsAre("editItem8", "editItem9")) << "an offer sorts the catalogue";
}

TEST_F(ShopTest, RefusedAndStrayRepliesLeavePopUpsAndBalancesAlone) {
    openShop(DevicePlatform::Windows, "addRmb");
    tapPrice(11);  // costs all 50 diamonds
    ASSERT_TRUE(shown("ConfirmPop"));
    peer.clear();
    // Four refusals while a confirmation is open: none may cause a request, and the order id that
    // comes with a refusal must not be stored.
    send(GCRechargePaySiItem{kError});
    send(GCRechargePayDiItem{.ret = kError, .orderId = "refused"});
    send(GCRechargePayDiResult{kError});
    send(GCRechargePaySiNeedDiResult{kError});
    EXPECT_THAT(peer.numbers(), IsEmpty());
    EXPECT_EQ(Recharge::getInstance().purchase.currentOrderId(), "");

    // A success that belongs to another kind of purchase must not close this pop-up.
    send(GCRechargePaySiNeedDiResult{kOk});
    EXPECT_TRUE(shown("ConfirmPop"));
    tap("ConfirmPop.close");
    // This success finds no pop-up of its own, and the next one finds the pop-up of a different
    // purchase. Both refresh the balances and show no toast.
    send(GCRechargePaySiItem{kOk});
    tapPrice(12);
    send(GCRechargePaySiItem{kOk});
    EXPECT_TRUE(shown("BuyDiPop"));

    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_EQ(peer.takeAll<CGRechargeGetMoneyInfo>().size(), 3) << "one for each success";
    // A success never changes the balance by itself. It only asks for the new figures, and no
    // answer was sent.
    EXPECT_EQ(Master::getInstance().getRmb(), 50);
}

TEST_F(ShopTest, ALateOrRepeatedConfirmationOnlyAsksForTheBalances) {
    openShop(DevicePlatform::Windows);
    tapPrice(1);
    send(GCRechargePayDiItem{.ret = kOk, .orderId = "A"});
    // The result carries no order id, so the client has to add the one it stored from the server's
    // reply.
    Recharge::sendIapResult("success");
    EXPECT_EQ(await<CGRechargeSendIapResult>().orderId, "A");
    // Leaves the shop while the order is pending; the confirmation must still be announced, and
    // must clear the order id.
    tap("back");
    peer.clear();
    send(GCRechargePayDiResult{kOk, "A"});
    EXPECT_THAT(toasts(), ElementsAre("购买成功(*^▽^*)"));
    EXPECT_TRUE(peer.take<CGRechargeGetMoneyInfo>());
    EXPECT_EQ(Recharge::getInstance().purchase.currentOrderId(), "");

    // The id is already cleared, so the repeat matches no order and does no more than ask for the
    // balances again.
    send(GCRechargePayDiResult{kOk, "A"});
    EXPECT_TRUE(peer.take<CGRechargeGetMoneyInfo>());
    EXPECT_EQ(Master::getInstance().getRmb(), 50);
}

TEST_F(ShopTest, EachPairOfIdsStartsOneStorePayment) {
    openShop(DevicePlatform::Ios);
    // Gives the product's store URL a page on the test's own web server, so the payment does not
    // leave the machine.
    web.pages["/pay"] = {"{}"};
    auto& store = TZ::TZApple::getInst().sandbox();
    const GCRechargePayDiItem order{.ret = kOk, .payMethod = kAppStore, .orderId = "A"};
    const GCRechargeGetIapInfo product{.pid = "pack", .storeUrl = "http://" + web.hostAndPort() + "/pay"};

    const std::pair<TZ::PayOutcome, std::string> endings[]{{TZ::PayOutcome::Cancelled, "取消购买_(:ι」∠)_"},
                                                           {TZ::PayOutcome::Failed, "支付异常:支付被拒绝"},
                                                           {TZ::PayOutcome::Paid, "请稍等..."}};
    int payments = 0;
    // The order id and the product come in separate messages with no fixed order, so both orders
    // are tried with each ending.
    for (const bool orderFirst : {true, false}) {
        for (const auto& [outcome, toast] : endings) {
            // Lets the previous round's toast run out, since the check below expects exactly one.
            step(2.5);
            send(GCHEARTBEAT{});
            store.nextOutcome = outcome;
            orderFirst ? send(order) : send(product);
            // One half alone must not start a payment. This also covers the round after a paid
            // one, where order "A" is still stored when a new product arrives first.
            EXPECT_EQ(store.paymentsStarted(), payments);
            orderFirst ? send(product) : send(order);
            EXPECT_EQ(store.paymentsStarted(), ++payments);
            waitUntil([] { return !toasts().empty(); });
            EXPECT_THAT(toasts(), ElementsAre(toast));
            // A cancelled or failed payment drops the order; a paid one keeps it, because the
            // server's confirmation has still to be matched with it.
            EXPECT_EQ(Recharge::getInstance().purchase.currentOrderId().empty(),
                      outcome != TZ::PayOutcome::Paid);
        }
    }
}

TEST_F(ShopTest, AlipayOnlyExplainsItself) {
    openShop(DevicePlatform::Android);
    tapPrice(1);
    peer.clear();
    // Tapped before the list of methods has come and again after it, which gives two different
    // explanations. Neither sends a request or closes the pop-up.
    tap("aliPay");
    send(GCRechargeGetPayMethodList{{{kWeixinPay, "微信"}, {kAliPay, "支付宝"}}});
    tap("aliPay");
    tap("payTipTxt");
    EXPECT_THAT(toasts(), ElementsAre("暂不支持此支付方式", "暂不支持支付宝支付"));
    EXPECT_THAT(peer.numbers(), IsEmpty());
    EXPECT_TRUE(shown("payMethodPop"));
}

}  // namespace
}  // namespace moonharbor::test
