// Diamonds and silver coins: the catalogue, exchanges, orders, and the sandbox in which orders are paid.
// No money moves: a payment is a request to kPayPath that names the order and its secret.
#pragma once

#include "devserver/net/HttpPort.h"
#include "devserver/net/Sessions.h"
#include "devserver/store/Accounts.h"
#include "modules/recharge/Protocol.h"

namespace moonharbor::devserver {

class Shop {
public:
    /// GET with the keys "order" and "token". 200 when the order is paid, now or before; else 404.
    static constexpr const char* kPayPath = "/sandbox/pay";

    Shop(Accounts& accounts, Outbox& outbox, int httpPort)
        : accounts_(accounts), outbox_(outbox), httpPort_(httpPort) {}

    void handle(Session& session, const wire::Packet& packet);
    HttpAnswer pay(const HttpRequest& request);

    /// Takes the diamonds and tells the player; false when they have too few.
    bool charge(const PlayerId& player, int diamonds);
    void sendBalances(const PlayerId& player);

    void onCGRechargeGetDataList(Session& session, const CGRechargeGetDataList&);
    void onCGRechargeGetMoneyInfo(Session& session, const CGRechargeGetMoneyInfo&) {
        sendBalances(session.player);
    }
    void onCGRechargeGetPayMethodList(Session& session, const CGRechargeGetPayMethodList& request);
    void onCGRechargeExchangeInfo(Session& session, const CGRechargeExchangeInfo&);
    void onCGRechargePaySiItem(Session& session, const CGRechargePaySiItem& request);
    void onCGRechargePayDiItem(Session& session, const CGRechargePayDiItem& request);
    void onCGRechargePaySiNeedDi(Session& session, const CGRechargePaySiNeedDi& request);

private:
    /// Answers with a `Reply`, then starts the payment of a valid order.
    template <class Reply>
    void placeOrder(Session& session, Order order, int payMethod, bool isValid);

    void fulfil(const Order& order);
    bool exchange(const PlayerId& player, int silverProduct);

    Accounts& accounts_;
    Outbox& outbox_;
    int httpPort_;
};

}  // namespace moonharbor::devserver
