// Everything that outlives the server: players, their tokens, looks, items and orders. Whatever proves who
// a player is (platform account, device id, token) is kept only as a digest.
#pragma once

#include <optional>
#include <vector>

#include "devserver/Outbox.h"
#include "devserver/store/Database.h"
#include "modules/face/Protocol.h"

namespace moonharbor::devserver {

struct Money {
    int diamonds = 0;
    int silver = 0;

    Money operator-() const { return {-diamonds, -silver}; }
    bool operator==(const Money&) const = default;
};

struct Account {
    PlayerId id;  // the identifier, as text
    int identifier = 0;
    std::string name;  // empty until the player has chosen one
    int sex = 0;
    Money money;
    int invited = 0;
    std::int64_t created = 0;
};

/// A purchase of diamonds with real money.
struct Order {
    std::string id;
    PlayerId buyer;
    int diamondProduct = 0;
    int silverProduct = 0;   // 0 for a plain purchase; else the one that the diamonds were missing for
    bool exchanges = false;  // whether that silver product is bought with them at once
};

class Accounts {
public:
    /// Enough for one role grab or a cheap hat, and little more.
    static constexpr Money kStartingMoney{.diamonds = 30, .silver = 300};

    Accounts(const std::string& path, std::int64_t now);

    bool transaction(const std::function<bool()>& work) { return database_.transaction(work); }

    /// When the database was made.
    std::int64_t openedAt();

    PlayerId create(std::string_view platformAccount, int sex, std::int64_t now);
    std::optional<PlayerId> findByPlatformAccount(std::string_view platformAccount);
    std::optional<PlayerId> findByToken(std::string_view token);

    /// Throws for an id that was never handed out.
    Account get(const PlayerId& id);

    bool isOwnDevice(const PlayerId& id, std::string_view deviceId);

    /// Tokens stay valid until the account moves to another device.
    void moveToDevice(const PlayerId& id, std::string_view deviceId);
    std::string issueToken(const PlayerId& id);

    bool isNameTaken(std::string_view name);
    void setName(const PlayerId& id, std::string_view name, int sex);

    /// False when there is no such player.
    bool countInvitation(const PlayerId& inviter);

    /// The default look of the player's sex until they save one.
    FaceMyInfo look(const PlayerId& id);
    void setLook(const PlayerId& id, const FaceMyInfo& look);

    std::vector<int> items(const PlayerId& id);

    /// False when the item is owned already.
    bool grant(const PlayerId& id, int item);

    /// False, and no change, when a balance would go below zero.
    bool addMoney(const PlayerId& id, Money amount);

    void addOrder(const Order& order, std::string_view secret);
    std::optional<Order> findOrder(std::string_view id, std::string_view secret);

    /// False when the order has been paid before.
    bool markPaid(const Order& order);

    /// Whether the player's client may still be showing a room, which it must be told is gone.
    bool isInRoom(const PlayerId& id);
    void setInRoom(const PlayerId& id, bool inRoom);

private:
    Database database_;
};

}  // namespace moonharbor::devserver
