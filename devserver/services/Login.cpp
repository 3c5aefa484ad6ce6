/*
 * Logs players in and keeps each of them to one session. A full login takes two steps:
 * `onCGLoginAuth` leaves a grant in the session, and `onCGAskLogin` spends it, finding or creating
 * the account. `onCGReLogin` needs only a token from an earlier login. Both ways end in `admit`,
 * which logs the player out elsewhere before this session takes over. A new account has no name
 * until `onCGInitInfo` gives it one.
 */
#include "devserver/services/Login.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "devserver/game/Names.h"
#include "devserver/services/Nickname.h"
#include "devserver/store/Secrets.h"

namespace moonharbor::devserver {
namespace {

constexpr int kOk = 0;
constexpr int kLoginRefused = 1;
constexpr int kWeixinLogin = 2;
constexpr int kFirstLogin = 0;
constexpr int kReLogin = 1;

// These values go out as the result of `GCInitInfo`, where 0 means success, so the order of the
// names matters.
enum NamingRefusal { kNameTaken = 1, kNameNotAllowed, kNoSuchInviter };
enum KickReason { kLoggedInElsewhere = 1, kAuthenticationFailed = 10 };

/// A double tap on the login button starts two handshakes on one socket.
constexpr std::size_t kMostGrants = 8;

constexpr std::string_view kWeixinPrefix = "wx_";

/// The same code always names the same account, because the client repeats its code after a close.
std::string weixinAccountOf(const std::string& code) {
    return std::string(kWeixinPrefix) + digestOf(code).substr(0, 28);
}

// Turns `a%2Bb+c` into `a+b c`. A percent sign without two hexadecimal digits after it stays as
// written.
std::string urlDecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // The length check keeps both digits inside the text: `%41` passes with 2 < 3, and `%4`
        // fails with 2 < 2. Comparing the end pointer rejects `%4g`, where parsing stops after one
        // digit.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

Login::Login(Accounts& accounts, Sessions& sessions, Wardrobe& wardrobe, Matchmaker& matchmaker, Clock clock,
             std::uint64_t seed)
    : accounts_(accounts),
      sessions_(sessions),
      wardrobe_(wardrobe),
      matchmaker_(matchmaker),
      clock_(std::move(clock)),
      dice_(seed) {}

void Login::handle(Session& session, const wire::Packet& packet) {
    dispatch<CGHEARTBEAT, CGLoginAuth, CGAskLogin, CGReLogin>(packet, *this, session);
    // Naming needs a logged-in player, because its handler looks the account up by
    // `session.player`.
    if (!session.player.empty()) dispatch<CGInitInfo>(packet, *this, session);
}

void Login::onCGLoginAuth(Session& session, const CGLoginAuth& request) {
    // No grant is made here, since `onCGReLogin` checks a token instead.
    if (request.connectType == kReLogin) {
        session.send(GCLoginAuth{.connectType = kReLogin});
        return;
    }

    // A WeChat login without a code is treated as a quick login.
    const bool isWeixin = request.loginType == kWeixinLogin && !request.sdkInfo.empty();
    const Session::Grant grant{.authKey = newSecret(),
                               .weixinAccount = isWeixin ? weixinAccountOf(request.sdkInfo) : "",
                               .sex = dice_.pick(std::array{1, 2})};
    session.grants.push_back(grant);
    // The oldest grant goes first, so a ninth handshake makes the first one useless.
    if (session.grants.size() > kMostGrants) session.grants.erase(session.grants.begin());
    session.send(GCLoginAuth{grant.authKey, grant.weixinAccount, proposeName(), grant.sex, kFirstLogin});
}

void Login::onCGAskLogin(Session& session, const CGAskLogin& request) {
    const std::optional<PlayerId> player = authenticate(session, request);
    if (!player) {
        session.send(GCAskLogin{.result = kLoginRefused});
        return;
    }

    // Must come before the sends by player id, which find the session through `session.player`.
    admit(session, *player, Rival::Kick);
    sendInfo(*player);
    session.send(GCSettings{.music = 1, .effect = 1, .pushSettings = {{1, 1}, {2, 1}, {3, 1}}});
    wardrobe_.sendLookAndItems(session);
    matchmaker_.offerRejoin(*player);

    // Last, because the lobby reads the player once, when this answer builds it.
    const std::string name = accounts_.get(*player).name;
    session.send(GCAskLogin{.result = kOk,
                            .account = *player,
                            .name = name,
                            .svrName = request.svrName,
                            .token = accounts_.issueToken(*player),
                            .isNew = name.empty()});
}

std::optional<PlayerId> Login::authenticate(Session& session, const CGAskLogin& request) {
    const std::string account = urlDecode(request.pAccount);
    std::optional<PlayerId> player = accounts_.findByPlatformAccount(account);
    const bool onOwnDevice =
        player && !request.deviceId.empty() && accounts_.isOwnDevice(*player, request.deviceId);
    // Without a key, only an existing account on its own device gets in, and no account is
    // created.
    if (!request.authKey) return onOwnDevice ? player : std::nullopt;

    const auto found = std::ranges::find(session.grants, *request.authKey, &Session::Grant::authKey);
    if (found == session.grants.end() || account.empty()) return {};
    // Copied, because the erase ends the original. The grant is spent before the account is
    // checked, so a refused attempt uses it up too.
    const Session::Grant grant = *found;
    session.grants.erase(found);

    // A quick login may name any account but a WeChat one. A client that began with an automatic login
    // has no code to repeat after a close, and then its device vouches for it.
    const bool mayUse = grant.weixinAccount.empty() ? !account.starts_with(kWeixinPrefix) || onOwnDevice
                                                    : account == grant.weixinAccount;
    // For example, a WeChat grant for `wx_ab` opens that account alone. A quick grant opens
    // `guest7` from any device, but `wx_ab` only from its own.
    if (!mayUse) return {};

    if (!player) player = accounts_.create(account, grant.sex, now());
    // Only a login with a grant moves the account to the device; the automatic one has returned
    // above.
    accounts_.moveToDevice(*player, request.deviceId);
    return player;
}

void Login::onCGReLogin(Session& session, const CGReLogin& request) {
    const std::optional<PlayerId> player = accounts_.findByToken(request.token);
    if (!player) {
        // A failed attempt also ends whatever login this session had.
        logOut(session);
        session.send(GCKick{kAuthenticationFailed});
        return;
    }

    admit(session, *player, Rival::Close);
    session.send(GCReLogin{request.token});
    matchmaker_.offerRejoin(*player);
}

void Login::admit(Session& session, const PlayerId& player, Rival rival) {
    // Leaves this session without a player, so the search below can only find a different one.
    logOut(session);
    if (Session* other = sessions_.find(player)) {
        logOut(*other);
        if (rival == Rival::Kick) other->send(GCKick{kLoggedInElsewhere});
        // A kicked session stays connected to hear the reason, while a closed one is removed by
        // `Sessions::poll`. Since it is already logged out, that removal does not report the
        // player as dropped.
        other->closing = rival == Rival::Close;
    }
    session.player = player;
}

void Login::logOut(Session& session) {
    // The player is cleared first, so logging out twice drops them once.
    if (!session.player.empty()) matchmaker_.drop(std::exchange(session.player, {}));
}

void Login::onCGInitInfo(Session& session, const CGInitInfo& request) {
    // A second tap on OK is answered with the name that the first one registered.
    const int result = accounts_.get(session.player).name.empty() ? name(session.player, request) : kOk;
    const Account account = accounts_.get(session.player);
    session.send(GCInitInfo{result, account.name, account.sex});
    if (result == kOk) wardrobe_.sendLookAndItems(session);
}

int Login::name(const PlayerId& player, const CGInitInfo& request) {
    if (!isAllowedNickname(request.name) || (request.sex != 1 && request.sex != 2)) return kNameNotAllowed;
    if (accounts_.isNameTaken(request.name)) return kNameTaken;

    const std::optional<PlayerId> inviter =
        request.inviteId ? std::optional(std::to_string(*request.inviteId)) : std::nullopt;
    // The name and the invitation are written in one transaction. The function returns false when
    // the inviter is the player or cannot be counted, and the caller then gets `kNoSuchInviter`.
    const bool named = accounts_.transaction([&] {
        accounts_.setName(player, request.name, request.sex);
        return !inviter || (inviter != player && accounts_.countInvitation(*inviter));
    });
    if (!named) return kNoSuchInviter;

    // The inviter's count has just changed, so they are sent their new figures.
    if (inviter) sendInfo(*inviter);
    return kOk;
}

void Login::sendInfo(const PlayerId& player) {
    const Account account = accounts_.get(player);
    sessions_.send(player, GCHumanInfo{Info{.identifier = account.identifier,
                                            .name = account.name,
                                            .sex = account.sex,
                                            .money = account.money.silver,
                                            .rmb = account.money.diamonds,
                                            .inviteCnt = account.invited,
                                            .timeServer = now(),
                                            .createServer = accounts_.openedAt(),
                                            .createDate = account.created}});
}

std::string Login::proposeName() {
    const std::string name = randomName(dice_);
    // The numbered name is not checked again, as it is only a proposal: `name` checks the one the
    // player sends.
    return accounts_.isNameTaken(name) ? name + std::to_string(dice_.below(10000)) : name;
}

}  // namespace moonharbor::devserver
