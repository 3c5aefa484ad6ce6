/*
 * Buys looks and currency over a real socket and checks the money, the items and the packets that
 * result. One SocketPlayer is already in the lobby of a TestServer; it sends requests and reads
 * typed answers, while money() and setMoney() go straight to the account store. Orders that need
 * payment are completed through the server's HTTP port with get(). Server and client share one
 * thread, so nothing is answered until the server is stepped.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "config/FaceCharacterConfig.h"
#include "config/FaceConfig.h"
#include "devserver/store/Accounts.h"
#include "modules/recharge/Protocol.h"
#include "support/server/SocketPlayer.h"

namespace moonharbor::test {
namespace {

using devserver::Money;
using namespace PacketID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct ServerCommerceTest : testing::Test {
    ServerCommerceTest() { player.enterLobby("buyer"); }

    Money money() { return server->accounts().get(player.id()).money; }
    // Takes away the whole balance first, so the result is exactly the given amount whatever was
    // there before.
    void setMoney(Money amount) {
        server->accounts().addMoney(player.id(), -money());
        server->accounts().addMoney(player.id(), amount);
    }

    // The loop steps the server itself and ends when the connection is no longer open, so the
    // server has to close it after answering.
    std::string get(const std::string& target) {
        auto socket =
            transport::Socket::connect(TestServer::kHost, server.httpPort(), std::chrono::seconds(30))
                .value();
        socket.write("GET " + target + " HTTP/1.1\r\n\r\n");
        std::string answer;
        while (socket.state() == transport::Socket::State::Open) {
            server.step();
            answer += socket.read();
        }
        return answer;
    }

    // The catalogue must hold a priced item of this coin, since the result of the search is used
    // without a check.
    static const FaceItem& firstPriced(FaceItem::Coin coin) {
        return *std::ranges::find_if(FaceConfig::items(), [coin](const FaceItem& item) {
            return item.coinType == coin && item.isPriced();
        });
    }

    // The player connects to the server in its initialiser, so the server must be declared first;
    // it is also destroyed last.
    TestServer server;
    SocketPlayer player{server};
};

TEST_F(ServerCommerceTest, ThePurchaseIsPricedByTheCatalogueAllOrNothingAndOnce) {
    const FaceItem& gem = firstPriced(FaceItem::Coin::Diamond);
    const FaceItem& coin = firstPriced(FaceItem::Coin::Silver);
    // The prices and the coin type sent by the client are wrong on purpose and must have no
    // effect, and the gem listed twice must be charged once.
    const CGFaceSaveBuy cart{{{.id = gem.id, .price = -5}, {.id = gem.id}, {.id = coin.id, .coinType = 3}}};

    // One silver short: the diamonds would cover the gem, but nothing may be taken or delivered.
    setMoney({gem.price, coin.price - 1});
    EXPECT_EQ(player.ask<GCFaceSaveBuy>(cart).ret, 3);
    EXPECT_EQ(player.ask<GCFaceSaveBuy>(CGFaceSaveBuy{{{.id = gem.id}, {.id = 7}}}).ret, 2);
    EXPECT_EQ(money(), (Money{gem.price, coin.price - 1}));
    EXPECT_THAT(player.ask<GCFaceGetBuyList>(CGFaceGetBuyList{}).list, IsEmpty());

    setMoney({gem.price + 1000, coin.price + 2000});
    // The second tap also succeeds but costs nothing, as the items are already owned, so exactly
    // 1000 and 2000 remain.
    for (int tap = 0; tap < 2; ++tap)
        EXPECT_EQ(player.ask<GCFaceSaveBuy>(cart).ret, 1);
    EXPECT_EQ(player.takeAll<GCRechargeGetMoneyInfo>().back().diCount, 1000);
    EXPECT_EQ(money(), (Money{1000, 2000}));
    EXPECT_EQ(player.ask<GCFaceGetBuyList>(CGFaceGetBuyList{}).list.size(), 2u);
}

// The request claims every priced item as free. Only those whose picture fills the matching slot
// of the bought preset may be granted.
TEST_F(ServerCommerceTest, OnlyThePartsOfABoughtPresetComeFree) {
    const FaceItem& preset = *std::ranges::find_if(FaceConfig::items(), [](const FaceItem& item) {
        return item.part() == FacePart::Character && item.isPriced();
    });
    CGFaceSaveBuy request{{{.id = preset.id}}};
    std::vector<int> expected{preset.id};
    for (const FaceItem& item : FaceConfig::items()) {
        if (!item.isPriced()) continue;
        request.freeList.push_back({.id = item.id});
        const FacePresetSlot* slot = getCharacterData(preset.pic)->find(item.part());
        if (slot && slot->n == item.pic) expected.push_back(item.id);
    }
    // At least one free part must be expected, or the test would pass without checking the grant.
    ASSERT_GT(expected.size(), 1u);

    // The amount is set in both currencies, so it covers the preset whichever one it is sold for.
    setMoney({preset.price, preset.price});
    player.send(request);
    EXPECT_THAT(server->accounts().items(player.id()), testing::UnorderedElementsAreArray(expected));
}

TEST_F(ServerCommerceTest, ASaveAndTheOrdersAreAnsweredWithNothingToSpare) {
    EXPECT_EQ(player.ask<GCFaceGetColorInfo>(CGFaceGetColorInfo{}).list.size(), 73u);
    // Clears earlier packets first, so that the list holds the answers to this request alone and
    // an extra packet fails the test.
    const auto answersTo = [this](const auto& request) {
        player.clear();
        player.send(request);
        return player.numbers();
    };
    // The second field of the order selects how it is paid: 0 gives the result at once, 10 leads
    // to a store order and 1 to a Weixin order.
    EXPECT_THAT(answersTo(CGFaceSaveInfo{}), ElementsAre(GC_FACE_SAVE_INFO));
    EXPECT_THAT(answersTo(CGRechargePayDiItem{1, 0}),
                ElementsAre(GC_RECHARGE_PAY_DI_ITEM, GC_RECHARGE_PAY_DI_RESULT));
    EXPECT_THAT(answersTo(CGRechargePayDiItem{1, 10}),
                ElementsAre(GC_RECHARGE_PAY_DI_ITEM, GC_RECHARGE_GET_IAP_INFO));
    EXPECT_THAT(answersTo(CGRechargePaySiNeedDi{12, 1, 1, 1}),
                ElementsAre(GC_RECHARGE_PAY_SI_NEED_DI, GC_RECHARGE_GET_WEIXIN_PAY_INFO));
}

TEST_F(ServerCommerceTest, AnOrderIsCreditedOnceAndOnlyWithItsSecret) {
    setMoney({});
    EXPECT_EQ(player.ask<GCRechargePayDiItem>(CGRechargePayDiItem{1, 1}).ret, 1);
    const auto weixin = player.take<GCRechargeGetWeixinPayInfo>().value();
    EXPECT_EQ(weixin.nonceStr, "http://127.0.0.1:" + std::to_string(server.httpPort()));

    // The order number alone is not enough: with a wrong token the answer is 404 and the player
    // receives no packet.
    const std::string target = "/sandbox/pay?order=" + weixin.prepayId + "&token=";
    EXPECT_THAT(get(target + "guess"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(player.numbers(), IsEmpty());
    // Paying again is answered with 200 too, but only one result packet arrives and 60 diamonds
    // are credited once.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(get(target + weixin.sign), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(player.numbers(), ElementsAre(GC_RECHARGE_PAY_DI_RESULT));
    EXPECT_EQ(money(), (Money{60, 0}));

    for (const CGRechargePayDiItem wrong : {CGRechargePayDiItem{11, 0}, {1, 2}}) {
        EXPECT_EQ(player.ask<GCRechargePayDiItem>(wrong).ret, 2);
    }
}

TEST_F(ServerCommerceTest, MissingDiamondsAreBoughtAndExchangedOnlyWhenAskedAndCovered) {
    setMoney({});
    EXPECT_EQ(player.ask<GCRechargePaySiItem>(CGRechargePaySiItem{12}).ret, 2);
    // With isAuto at 0 the diamonds are bought and left alone; the exchange needs the request that
    // follows, which turns 60 diamonds into 600 silver.
    player.ask<GCRechargePaySiNeedDiResult>(CGRechargePaySiNeedDi{.siId = 12, .diId = 1, .isAuto = 0});
    EXPECT_EQ(player.ask<GCRechargePaySiItem>(CGRechargePaySiItem{12}).ret, 1);
    EXPECT_EQ(money(), (Money{0, 600}));

    // This time isAuto is 1, so paying also makes the exchange: silver rises to 1200 with no
    // further request. get() wants a bare path, so the host is cut off first.
    const std::string url = player.ask<GCRechargeGetIapInfo>(CGRechargePaySiNeedDi{12, 1, 1, 10}).storeUrl;
    get(url.substr(url.find("/sandbox")));
    EXPECT_TRUE(player.take<GCRechargePaySiNeedDiResult>());
    EXPECT_EQ(money(), (Money{0, 1200}));

    // 60 diamonds do not cover item 16, so the automatic exchange is not made and the diamonds
    // stay.
    player.ask<GCRechargePayDiResult>(CGRechargePaySiNeedDi{.siId = 16, .diId = 1, .isAuto = 1});
    EXPECT_EQ(money(), (Money{60, 1200}));
}

TEST_F(ServerCommerceTest, TheHttpPortDescribesTheServerAndShrugsOffNonsense) {
    EXPECT_THAT(get("/" + std::string(8000, 'x')), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(
        get("/moonharbor-domain-names-service/domainNameDynamicServlet?deviceType=0&t=1"),
        HasSubstr(R"("addressIP": "127.0.0.1", "addressPort": )" + std::to_string(server.gamePort())));
}

}  // namespace
}  // namespace moonharbor::test
