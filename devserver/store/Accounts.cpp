/*
 * Keeps accounts, tokens, owned items and orders in SQLite, with no cache, so each call reads the
 * current rows. An account starts in create, and the id made there keys the later calls. Platform
 * accounts, devices, tokens and order secrets go through digestOf both when stored and when looked
 * up, so the two sides must hash alike. Where a rule decides the outcome, it sits in the
 * statement's WHERE or in a table key, and the bool from Database::change reports whether it held.
 */
#include "devserver/store/Accounts.h"

#include <stdexcept>

#include "config/FaceLooks.h"
#include "devserver/store/Secrets.h"
#include "modules/face/LookCodec.h"
#include "wire/Frame.h"

namespace moonharbor::devserver {
namespace {

constexpr int kFirstIdentifier = 100001;
// Cap on either balance, low enough to fit the int that Rows::integer narrows to.
constexpr int kMostMoney = 999'999'999;

// Ids, names and digests are bound as blobs, and SQLite never finds a blob equal to text, so a
// value written as a text literal would not match the lookups below. UNIQUE admits many NULLs, so
// accounts without a name do not clash.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS server (id INTEGER PRIMARY KEY, opened INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id BLOB PRIMARY KEY, platform_account BLOB NOT NULL UNIQUE, device BLOB, name BLOB UNIQUE,
        sex INTEGER NOT NULL, diamonds INTEGER NOT NULL, silver INTEGER NOT NULL,
        invited INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL, look BLOB,
        in_room INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tokens (token BLOB PRIMARY KEY, account BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS items (account BLOB NOT NULL, item INTEGER NOT NULL, PRIMARY KEY (account, item));
    CREATE TABLE IF NOT EXISTS orders (
        id BLOB PRIMARY KEY, secret BLOB NOT NULL, account BLOB NOT NULL, diamond_product INTEGER NOT NULL,
        silver_product INTEGER NOT NULL, exchanges INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0);
)";

// For queries that must find something: it steps onto the first row, so the caller can read
// columns at once.
Database::Rows onlyRow(Database::Rows rows) {
    if (!rows.next()) throw std::runtime_error("accounts database: a row is missing");
    return rows;
}

// Here a missing row is an ordinary answer, not an error.
std::optional<PlayerId> firstId(Database::Rows rows) {
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

}  // namespace

Accounts::Accounts(const std::string& path, std::int64_t now) : database_(path) {
    database_.runScript(kSchema);
    // The fixed key 1 turns this into a no-op on later starts, so the first opening time stays.
    database_.change("INSERT OR IGNORE INTO server VALUES (1, ?)", now);
}

std::int64_t Accounts::openedAt() {
    return onlyRow(database_.query("SELECT opened FROM server")).wide(0);
}

// A platform account that already has a row breaks the UNIQUE rule and throws, so try
// findByPlatformAccount first.
PlayerId Accounts::create(std::string_view platformAccount, int sex, std::int64_t now) {
    const int existing = onlyRow(database_.query("SELECT count(*) FROM accounts")).integer(0);
    // Counting rows works as numbering while accounts are never deleted: with two of them, the
    // next id is 100003.
    PlayerId id = std::to_string(kFirstIdentifier + existing);
    database_.change(
        "INSERT INTO accounts (id, platform_account, sex, diamonds, silver, created) VALUES (?, ?, ?, ?, ?, "
        "?)",
        id, digestOf(platformAccount), sex, kStartingMoney.diamonds, kStartingMoney.silver, now);
    return id;
}

std::optional<PlayerId> Accounts::findByPlatformAccount(std::string_view platformAccount) {
    return firstId(
        database_.query("SELECT id FROM accounts WHERE platform_account = ?", digestOf(platformAccount)));
}

std::optional<PlayerId> Accounts::findByToken(std::string_view token) {
    return firstId(database_.query("SELECT account FROM tokens WHERE token = ?", digestOf(token)));
}

Account Accounts::get(const PlayerId& id) {
    const auto row = onlyRow(database_.query(
        "SELECT name, sex, diamonds, silver, invited, created FROM accounts WHERE id = ?", id));
    // A NULL name reads as an empty string, and stoi relies on ids being the decimal text made by
    // create.
    return {.id = id,
            .identifier = std::stoi(id),
            .name = row.text(0),
            .sex = row.integer(1),
            .money = {row.integer(2), row.integer(3)},
            .invited = row.integer(4),
            .created = row.wide(5)};
}

// Before the first moveToDevice the device is NULL, which equals nothing, so the answer is false.
bool Accounts::isOwnDevice(const PlayerId& id, std::string_view deviceId) {
    return database_.query("SELECT 1 FROM accounts WHERE id = ? AND device = ?", id, digestOf(deviceId))
        .next();
}

// Call this before issueToken, since a move deletes the tokens issued so far.
void Accounts::moveToDevice(const PlayerId& id, std::string_view deviceId) {
    if (isOwnDevice(id, deviceId)) return;
    database_.change("DELETE FROM tokens WHERE account = ?", id);
    database_.change("UPDATE accounts SET device = ? WHERE id = ?", digestOf(deviceId), id);
}

// The plain token exists only in the returned string. Earlier tokens of the account keep working.
std::string Accounts::issueToken(const PlayerId& id) {
    std::string token = newSecret();
    database_.change("INSERT INTO tokens VALUES (?, ?)", digestOf(token), id);
    return token;
}

bool Accounts::isNameTaken(std::string_view name) {
    return database_.query("SELECT 1 FROM accounts WHERE name = ?", name).next();
}

// A name held by another account breaks the UNIQUE rule and throws, hence isNameTaken.
void Accounts::setName(const PlayerId& id, std::string_view name, int sex) {
    database_.change("UPDATE accounts SET name = ?, sex = ? WHERE id = ?", name, sex, id);
}

bool Accounts::countInvitation(const PlayerId& inviter) {
    return database_.change("UPDATE accounts SET invited = invited + 1 WHERE id = ?", inviter);
}

FaceMyInfo Accounts::look(const PlayerId& id) {
    const auto row = onlyRow(database_.query("SELECT look, sex FROM accounts WHERE id = ?", id));
    const auto packet = wire::decodePayload(row.text(0));
    const auto saved = packet ? wire::fromPacket<GCFaceGetInfo>(*packet) : std::nullopt;
    // Reached with no saved look when the stored bytes do not decode or are not a GCFaceGetInfo.
    return saved ? saved->info : toWire(defaultLook(static_cast<FaceSex>(row.integer(1))));
}

// Stored as the payload of the packet, with the frame header cut off, because look() hands the
// bytes straight to decodePayload. A change to that message's layout therefore also affects saved
// looks.
void Accounts::setLook(const PlayerId& id, const FaceMyInfo& look) {
    const std::string payload =
        wire::encodeFrame(wire::toPacket(GCFaceGetInfo{look})).substr(wire::kFrameHeaderSize);
    database_.change("UPDATE accounts SET look = ? WHERE id = ?", payload, id);
}

std::vector<int> Accounts::items(const PlayerId& id) {
    std::vector<int> items;
    for (auto rows = database_.query("SELECT item FROM items WHERE account = ? ORDER BY item", id);
         rows.next();) {
        items.push_back(rows.integer(0));
    }
    return items;
}

// The primary key over account and item makes a second grant an ignored insert, which changes no
// row.
bool Accounts::grant(const PlayerId& id, int item) {
    return database_.change("INSERT OR IGNORE INTO items VALUES (?, ?)", id, item);
}

// Both balances move in one statement or not at all. With 30 diamonds, an amount of -50 fails the
// WHERE and gives false, leaving silver alone too. Gains past the cap are cut: 999,999,990 plus 20
// becomes 999,999,999.
bool Accounts::addMoney(const PlayerId& id, Money amount) {
    return database_.change(
        "UPDATE accounts SET diamonds = min(diamonds + ?2, ?4), silver = min(silver + ?3, ?4) "
        "WHERE id = ?1 AND diamonds + ?2 >= 0 AND silver + ?3 >= 0",
        id, amount.diamonds, amount.silver, kMostMoney);
}

void Accounts::addOrder(const Order& order, std::string_view secret) {
    database_.change("INSERT INTO orders VALUES (?, ?, ?, ?, ?, ?, 0)", order.id, digestOf(secret),
                     order.buyer, order.diamondProduct, order.silverProduct, order.exchanges);
}

// A wrong secret looks the same as an unknown id. Paid orders are found too, so only markPaid
// tells whether payment is new.
std::optional<Order> Accounts::findOrder(std::string_view id, std::string_view secret) {
    auto row = database_.query(
        "SELECT account, diamond_product, silver_product, exchanges FROM orders WHERE id = ? AND secret = ?",
        id, digestOf(secret));
    if (!row.next()) return {};
    return Order{std::string(id), row.text(0), row.integer(1), row.integer(2), row.integer(3) != 0};
}

// The test for paid = 0 is part of the update, so of repeated calls for one order just the first
// gives true.
bool Accounts::markPaid(const Order& order) {
    return database_.change("UPDATE orders SET paid = 1 WHERE id = ? AND paid = 0", order.id);
}

bool Accounts::isInRoom(const PlayerId& id) {
    return database_.query("SELECT 1 FROM accounts WHERE id = ? AND in_room", id).next();
}

void Accounts::setInRoom(const PlayerId& id, bool inRoom) {
    database_.change("UPDATE accounts SET in_room = ? WHERE id = ?", inRoom, id);
}

}  // namespace moonharbor::devserver
