/*
 * Sells diamonds for sandbox payments and silver coins for diamonds, from two fixed shelves. A
 * purchase takes two steps: placeOrder() stores the order and tells the client how to pay, then
 * pay() finds it again by its id and token and calls fulfil(). An order without a payment method
 * goes straight to fulfil(), which marks it paid, credits the buyer and sends the result. Silver
 * coins are always bought through exchange(), whether directly or as part of an order. Products
 * are looked up by id on the server's shelves, so a client never names a price.
 */
#include "devserver/services/Shop.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "devserver/store/Secrets.h"

namespace moonharbor::devserver {
namespace {

constexpr int kOk = 1;
constexpr int kError = 2;
constexpr int kIosPlatform = 2;

enum PayMethod { kNoPayment = 0, kWeixin = 1, kAlipay = 2, kAppStore = 10 };
enum Currency { kDiamonds = 1, kSilver = 2 };

struct Product {
    int id;
    int goods;
    int price;  // yuan for diamonds, diamonds for silver coins
    int tag;
};

using Shelf = std::array<Product, 6>;

// Ids must differ between the two shelves as well, because the client gets both in one list. The
// first pack of each shelf also sets the rate that onCGRechargeExchangeInfo() reports.
constexpr Shelf kDiamondPacks{
    {{1, 60, 6, 0}, {2, 180, 18, 0}, {3, 300, 30, 1}, {4, 680, 68, 0}, {5, 1280, 128, 0}, {6, 3280, 328, 2}}};
constexpr Shelf kSilverPacks{{{11, 200, 20, 0},
                              {12, 600, 60, 0},
                              {13, 1900, 180, 1},
                              {14, 3300, 300, 0},
                              {15, 7600, 680, 0},
                              {16, 15000, 1280, 2}}};
// Some diamond pack must cover even the dearest silver pack, here 3280 against 1280, so that one
// order can pay for any exchange. The check reads the last entries, so both shelves must stay
// sorted upwards.
static_assert(kDiamondPacks.back().goods >= kSilverPacks.back().price);

const Product* findOn(const Shelf& shelf, int id) {
    const auto found = std::ranges::find(shelf, id, &Product::id);
    return found == shelf.end() ? nullptr : &*found;
}

void list(const Shelf& shelf, Currency currency, std::vector<DataItem>& items) {
    int picture = 0;
    for (const Product& product : shelf) {
        // Pictures are numbered from 1 on each shelf, di1Pic to di6Pic and si1Pic to si6Pic, so
        // the order of a shelf decides which picture a product gets. Prices in yuan get decimals,
        // as in 6.00, while prices in diamonds stay whole, as in 20.
        items.push_back({.id = product.id,
                         .goodsCount = product.goods,
                         .pic = fmt::format("{}{}Pic", currency == kDiamonds ? "di" : "si", ++picture),
                         .desc = fmt::format("{}{}", product.goods, currency == kDiamonds ? "钻石" : "银币"),
                         .price = std::to_string(product.price) + (currency == kDiamonds ? ".00" : ""),
                         .tag = product.tag,
                         .type = currency});
    }
}

std::string originOf(const std::string& address, int port) {
    // Only an IPv6 address contains a colon. It needs square brackets in a URL, or its colons
    // would run into the one before the port.
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + address + ']' : address, port);
}

}  // namespace

void Shop::handle(Session& session, const wire::Packet& packet) {
    dispatch<CGRechargeGetDataList, CGRechargeGetMoneyInfo, CGRechargeGetPayMethodList,
             CGRechargeExchangeInfo, CGRechargePaySiItem, CGRechargePayDiItem, CGRechargePaySiNeedDi>(
        packet, *this, session);
}

HttpAnswer Shop::pay(const HttpRequest& request) {
    const std::optional<Order> order = accounts_.findOrder(request.value("order"), request.value("token"));
    if (!order) return {404, R"({"paid": false})"};
    // A repeated request finds the order again, but markPaid() then stops fulfil() from crediting
    // it twice, and the answer is still 200.
    fulfil(*order);
    return {200, R"({"paid": true})"};
}

bool Shop::charge(const PlayerId& player, int diamonds) {
    const bool paid = accounts_.addMoney(player, -Money{.diamonds = diamonds});
    // Sent after a refusal too, so that the client shows what the player really has.
    sendBalances(player);
    return paid;
}

void Shop::sendBalances(const PlayerId& player) {
    const Money money = accounts_.get(player).money;
    outbox_.send(player, GCRechargeGetMoneyInfo{.diCount = money.diamonds, .siCount = money.silver});
}

void Shop::onCGRechargeGetDataList(Session& session, const CGRechargeGetDataList&) {
    GCRechargeGetDataList catalogue;
    list(kDiamondPacks, kDiamonds, catalogue.dataList);
    list(kSilverPacks, kSilver, catalogue.dataList);
    session.send(catalogue);
}

void Shop::onCGRechargeGetPayMethodList(Session& session, const CGRechargeGetPayMethodList& request) {
    using Methods = std::vector<PayMethodInfo>;
    session.send(GCRechargeGetPayMethodList{request.platform == kIosPlatform
                                                ? Methods{{kAppStore, "App Store"}}
                                                : Methods{{kWeixin, "微信支付"}, {kAlipay, "支付宝"}}});
}

void Shop::onCGRechargeExchangeInfo(Session& session, const CGRechargeExchangeInfo&) {
    // Whole-number division on the smallest pack: 60 / 6 and 200 / 20 both give 10. Larger silver
    // packs give more per diamond, which this rate does not show.
    const auto rate = [](const Shelf& shelf) { return shelf.front().goods / shelf.front().price; };
    session.send(GCRechargeExchangeInfo{{{kDiamonds, rate(kDiamondPacks)}, {kSilver, rate(kSilverPacks)}}});
}

void Shop::onCGRechargePaySiItem(Session& session, const CGRechargePaySiItem& request) {
    session.send(GCRechargePaySiItem{exchange(session.player, request.id) ? kOk : kError});
}

template <class Reply>
void Shop::placeOrder(Session& session, Order order, int payMethod, bool isValid) {
    // Refused before anything is stored, so a bad request leaves no order behind.
    if (!isValid || (payMethod != kNoPayment && payMethod != kWeixin && payMethod != kAppStore)) {
        session.send(Reply{kError, payMethod, "无法下单"});
        return;
    }

    const std::string secret = newSecret();
    order.id = newSecret();
    order.buyer = session.player;
    // The order is stored before the client hears of it, since pay() and fulfil() both look for it
    // in the accounts.
    accounts_.addOrder(order, secret);
    session.send(Reply{kOk, payMethod, "下单成功", order.id});

    // The payment bridges get only these few texts, so the texts also say where the sandbox is.
    const std::string origin = originOf(session.connection.socket().localAddress(), httpPort_);
    // The client needs the order id, the secret and the origin to reach pay(). Here they travel in
    // separate fields; for the App Store they form one complete URL.
    if (payMethod == kWeixin) {
        session.send(GCRechargeGetWeixinPayInfo{
            .prepayId = order.id, .nonceStr = origin, .timeStamp = "0", .sign = secret});
    } else if (payMethod == kAppStore) {
        session.send(GCRechargeGetIapInfo{
            .pid = fmt::format("moonharbor.diamonds.{}", order.diamondProduct),
            .storeUrl = fmt::format("{}{}?order={}&token={}", origin, kPayPath, order.id, secret)});
    } else {
        // No payment request will follow, so the order is fulfilled now, after the reply that gave
        // the client its id.
        fulfil(order);
    }
}

void Shop::onCGRechargePayDiItem(Session& session, const CGRechargePayDiItem& request) {
    placeOrder<GCRechargePayDiItem>(session, {.diamondProduct = request.id}, request.payMethod,
                                    findOn(kDiamondPacks, request.id) != nullptr);
}

void Shop::onCGRechargePaySiNeedDi(Session& session, const CGRechargePaySiNeedDi& request) {
    // Both packs must exist even when isAuto is not 1, in which case fulfil() credits the diamonds
    // and leaves out the exchange.
    placeOrder<GCRechargePaySiNeedDi>(
        session,
        {.diamondProduct = request.diId, .silverProduct = request.siId, .exchanges = request.isAuto == 1},
        request.payMethod, findOn(kDiamondPacks, request.diId) && findOn(kSilverPacks, request.siId));
}

void Shop::fulfil(const Order& order) {
    const Product* pack = findOn(kDiamondPacks, order.diamondProduct);
    bool exchangeFailed = false;
    const bool credited = pack && accounts_.transaction([&] {
        // Marking comes first, so an order that is paid already adds nothing. The exchange must
        // follow the credit, as it may need those diamonds: pack 1 brings 60, so silver pack 13 at
        // 180 works only for a buyer who had 120 before. A failed exchange still returns true,
        // which keeps the purchase.
        if (!accounts_.markPaid(order)) return false;
        accounts_.addMoney(order.buyer, {.diamonds = pack->goods});
        exchangeFailed = order.exchanges && !exchange(order.buyer, order.silverProduct);
        return true;
    });
    if (!credited) return;

    // Diamonds spent since the order can leave the exchange short; then only the purchase is confirmed.
    if (order.silverProduct == 0 || exchangeFailed) {
        outbox_.send(order.buyer, GCRechargePayDiResult{kOk, order.id});
    } else {
        outbox_.send(order.buyer, GCRechargePaySiNeedDiResult{kOk, order.id});
    }
}

bool Shop::exchange(const PlayerId& player, int silverProduct) {
    const Product* pack = findOn(kSilverPacks, silverProduct);
    // Both currencies change in one call, so no coins are given unless the diamonds can be taken.
    // Pack 11 takes 20 diamonds and gives 200 silver coins.
    return pack && accounts_.addMoney(player, {.diamonds = -pack->price, .silver = pack->goods});
}

}  // namespace moonharbor::devserver
