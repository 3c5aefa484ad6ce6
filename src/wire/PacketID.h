// The packet numbers shared by the client and the game server. "CG" goes from client to game server and
// "GC" the other way; number / 100 is the module's group. None may change, and none may exceed 20000.
#pragma once

#include <optional>
#include <string_view>

/// The packets of the client's modules, a group for each. Each is in exactly one of the module lists that
/// Main registers, or Main does not compile.
#define WIRE_CLIENT_PACKET_NUMBERS(X)           \
    /* Session */                               \
    X(CG_DISCONNECT, 10001)                     \
    X(GC_DISCONNECT, 10002)                     \
    X(CG_ASK_LOGIN, 10003)                      \
    X(GC_ASK_LOGIN, 10004)                      \
    X(GC_HUMAN_INFO, 10005)                     \
    X(CG_RE_LOGIN, 10006)                       \
    X(GC_RE_LOGIN, 10007)                       \
    X(CG_INIT_INFO, 10008)                      \
    X(GC_INIT_INFO, 10009)                      \
    X(CG_SETTINGS, 10012)                       \
    X(GC_SETTINGS, 10013)                       \
    X(GC_KICK, 10015)                           \
    X(CG_LOGIN_AUTH, 10016)                     \
    X(GC_LOGIN_AUTH, 10017)                     \
    X(CG_GIFT_CODE, 10018)                      \
    X(GC_GIFT_CODE, 10019)                      \
    X(CG_HEARTBEAT, 10020)                      \
    X(GC_HEARTBEAT, 10021)                      \
    X(GC_ERROR, 10099)                          \
    /* Room */                                  \
    X(GC_ROOM_GAME_STATE, 10100)                \
    X(CG_ROOM_PLAYER_LIST_INFO, 10101)          \
    X(GC_ROOM_PLAYER_LIST_INFO, 10102)          \
    X(GC_ROOM_PLAYER_INFO, 10103)               \
    X(GC_ROOM_SELECT_CARD_LIST, 10110)          \
    X(CG_ROOM_SELECT_CARD, 10111)               \
    X(GC_ROOM_SELECT_CARD, 10112)               \
    X(GC_ROOM_SELECT_CARD_RET, 10113)           \
    X(GC_ROOM_CARD, 10114)                      \
    X(CG_ROOM_ACTION_WOLF_KILL, 10120)          \
    X(GC_ROOM_ACTION_WOLF_KILL, 10121)          \
    X(GC_ROOM_ACTION_WOLF_KILL_RET, 10122)      \
    X(CG_ROOM_ACTION_SEER, 10124)               \
    X(GC_ROOM_ACTION_SEER_RET, 10125)           \
    X(CG_ROOM_ACTION_GUARD, 10127)              \
    X(GC_ROOM_ACTION_GUARD_RET, 10128)          \
    X(GC_ROOM_ACTION_GUARD_INFO, 10129)         \
    X(GC_ROOM_ACTION_WITCH_ANTIDOTE, 10130)     \
    X(CG_ROOM_ACTION_WITCH_ANTIDOTE, 10131)     \
    X(GC_ROOM_ACTION_WITCH_ANTIDOTE_RET, 10132) \
    X(GC_ROOM_ACTION_WITCH_POISON, 10133)       \
    X(CG_ROOM_ACTION_WITCH_POISON, 10134)       \
    X(GC_ROOM_ACTION_WITCH_POISON_RET, 10135)   \
    X(CG_ROOM_ACTION_HUNTER_SHOOT, 10136)       \
    X(GC_ROOM_ACTION_HUNTER_SHOOT_RET, 10137)   \
    X(CG_ROOM_SHERIFF_SIGN, 10140)              \
    X(GC_ROOM_SHERIFF_SIGN_RET, 10141)          \
    X(CG_ROOM_SHERIFF_GIVE_UP, 10142)           \
    X(GC_ROOM_SHERIFF_GIVE_UP, 10143)           \
    X(CG_ROOM_SHERIFF_VOTING, 10144)            \
    X(GC_ROOM_SHERIFF_VOTING_RET, 10145)        \
    X(GC_ROOM_NIGHT_RESULT, 10150)              \
    X(GC_ROOM_LAST_WORD, 10151)                 \
    X(GC_ROOM_SPEECH, 10152)                    \
    X(CG_ROOM_SPEECH_END, 10153)                \
    X(GC_ROOM_SPEECH_END, 10154)                \
    X(CG_ROOM_VOTING, 10155)                    \
    X(GC_ROOM_VOTING_RET, 10156)                \
    X(GC_ROOM_PK_SPEECH, 10160)                 \
    X(CG_ROOM_PK_SPEECH_END, 10161)             \
    X(GC_ROOM_PK_SPEECH_END, 10162)             \
    X(CG_ROOM_PK_VOTING, 10163)                 \
    X(GC_ROOM_PK_VOTING_RET, 10164)             \
    X(GC_ROOM_DAY_VOTING_RESULT, 10165)         \
    X(CG_ROOM_SPEECH_BEGIN, 10166)              \
    X(GC_ROOM_SPEECH_BEGIN, 10167)              \
    X(CG_ROOM_SPEECH_OVER, 10168)               \
    X(GC_ROOM_SPEECH_OVER, 10169)               \
    X(CG_ROOM_RECORD, 10180)                    \
    X(GC_ROOM_RECORD, 10181)                    \
    X(CG_ROOM_QUIT, 10182)                      \
    X(GC_ROOM_QUIT, 10183)                      \
    X(GC_ROOM_ONLINE, 10185)                    \
    X(CG_ROOM_WOLF_BOMB, 10190)                 \
    X(GC_ROOM_WOLF_BOMB, 10191)                 \
    X(CG_ROOM_READY, 10192)                     \
    X(GC_ROOM_READY, 10193)                     \
    X(CG_ROOM_GO, 10194)                        \
    X(GC_ROOM_ONLINE_JOIN_END, 10195)           \
    X(CG_ROOM_ONLINE_JOIN, 10196)               \
    X(GC_ROOM_ONLINE_JOIN, 10197)               \
    X(GC_ROOM_SHOW_CARD, 10198)                 \
    X(GC_ROOM_END_INFO, 10199)                  \
    X(GC_ROOM_GO, 10200)                        \
    /* Matching */                              \
    X(CG_MATCH_START, 10201)                    \
    X(GC_MATCH_RESULT, 10202)                   \
    X(CG_MATCH_CANCLE, 10203)                   \
    X(GC_MATCH_CANCLE, 10204)                   \
    X(GC_MATCH_ROOM_ENTER, 10205)               \
    /* Avatar */                                \
    X(CG_FACE_GET_INFO, 13801)                  \
    X(GC_FACE_GET_INFO, 13802)                  \
    X(CG_FACE_SAVE_INFO, 13803)                 \
    X(GC_FACE_SAVE_INFO, 13804)                 \
    X(CG_FACE_GET_ITEM_LIST, 13805)             \
    X(GC_FACE_GET_ITEM_LIST, 13806)             \
    X(CG_FACE_GET_PLAYER_INFO_LIST, 13807)      \
    X(GC_FACE_GET_PLAYER_INFO_LIST, 13808)      \
    X(CG_FACE_GET_BUY_LIST, 13809)              \
    X(GC_FACE_GET_BUY_LIST, 13810)              \
    X(CG_FACE_SAVE_BUY, 13811)                  \
    X(GC_FACE_SAVE_BUY, 13812)                  \
    X(CG_FACE_CATEGORY_INFO, 13813)             \
    X(GC_FACE_CATEGORY_INFO, 13814)             \
    X(CG_FACE_GET_COLOR_INFO, 13815)            \
    X(GC_FACE_GET_COLOR_INFO, 13816)            \
    X(CG_FACE_GET_WEIXIN_PAY_INFO, 13817)       \
    X(GC_FACE_GET_WEIXIN_PAY_INFO, 13818)       \
    X(CG_FACE_GET_CONFIG, 13819)                \
    X(GC_FACE_GET_CONFIG, 13820)                \
    /* Shop */                                  \
    X(CG_RECHARGE_GET_DATA_LIST, 14001)         \
    X(GC_RECHARGE_GET_DATA_LIST, 14002)         \
    X(CG_RECHARGE_GET_MONEY_INFO, 14003)        \
    X(GC_RECHARGE_GET_MONEY_INFO, 14004)        \
    X(CG_RECHARGE_GET_PAY_METHOD_LIST, 14005)   \
    X(GC_RECHARGE_GET_PAY_METHOD_LIST, 14006)   \
    X(CG_RECHARGE_PAY_DI_ITEM, 14007)           \
    X(GC_RECHARGE_PAY_DI_ITEM, 14008)           \
    X(CG_RECHARGE_PAY_SI_ITEM, 14009)           \
    X(GC_RECHARGE_PAY_SI_ITEM, 14010)           \
    X(CG_RECHARGE_EXCHANGE_INFO, 14011)         \
    X(GC_RECHARGE_EXCHANGE_INFO, 14012)         \
    X(CG_RECHARGE_PAY_SI_NEED_DI, 14013)        \
    X(GC_RECHARGE_PAY_SI_NEED_DI, 14014)        \
    X(GC_RECHARGE_GET_WEIXIN_PAY_INFO, 14016)   \
    X(GC_RECHARGE_GET_IAP_INFO, 14018)          \
    X(CG_RECHARGE_SEND_IAP_RESULT, 14019)       \
    X(GC_RECHARGE_SEND_IAP_RESULT, 14020)       \
    X(GC_RECHARGE_PAY_DI_RESULT, 14021)         \
    X(GC_RECHARGE_PAY_SI_NEED_DI_RESULT, 14022) \
    /* Common */                                \
    X(GC_RETURN_CODE, 19901)

/// The packets that no module list of the client holds.
#define WIRE_OTHER_PACKET_NUMBERS(X)                                      \
    /* Between the game server and HTTP services; never on the socket */  \
    X(GG_HTTP_3RD_LOGIN_AUTH, 9001)                                       \
    X(GG_HTTP_GIFT_CODE_ACTIVE, 9002)                                     \
    X(GG_HTTP_STAT_PAY, 9003)                                             \
    X(GG_HTTP_WEIXIN_LOGIN, 9004)                                         \
    X(GG_HTTP_WEIXIN_PAY, 9005)                                           \
    X(GG_HTTP_APPLE_PAY, 9006)                                            \
    X(GG_HTTP_SMS_SEND, 9007)                                             \
    X(GG_HTTP_TEST, 10098)                                                \
    /* The earlier game's (src/legacy), which the client does not link */ \
    X(CG_CHANGE_BODY, 10010)                                              \
    X(GC_CHANGE_BODY, 10011)                                              \
    X(CG_CHAT, 10601)                                                     \
    X(GC_CHAT, 10602)                                                     \
    X(GC_CHAT_BOX, 10603)                                                 \
    X(CG_RECOMMEND_LIST, 10701)                                           \
    X(GC_RECOMMEND_LIST, 10702)                                           \
    X(CG_FRIEND_QUERY, 10703)                                             \
    X(GC_FRIEND_QUERY, 10704)                                             \
    X(CG_FRIEND_LIST, 10705)                                              \
    X(GC_FRIEND_LIST, 10706)                                              \
    X(CG_APPLY_LIST, 10707)                                               \
    X(GC_APPLY_LIST, 10708)                                               \
    X(CG_FRIEND_ADD, 10709)                                               \
    X(GC_FRIEND_ADD, 10710)                                               \
    X(CG_FRIEND_ACCEPT, 10711)                                            \
    X(GC_FRIEND_ACCEPT, 10712)                                            \
    X(CG_FRIEND_REJECT, 10713)                                            \
    X(GC_FRIEND_REJECT, 10714)                                            \
    X(CG_FRIEND_DEL, 10715)                                               \
    X(GC_FRIEND_DEL, 10716)                                               \
    X(GC_FRIEND_MES, 10717)                                               \
    X(CG_RENAME, 10801)                                                   \
    X(GC_RENAME, 10802)                                                   \
    X(CG_GUILD_INFO_QUERY, 10803)                                         \
    X(GC_GUILD_INFO_QUERY, 10804)                                         \
    X(CG_GUILD_QUIT, 10805)                                               \
    X(CG_GUILD_DESTROY, 10806)                                            \
    X(CG_FLOWER_GIVE_OPEN, 10807)                                         \
    /* Sent by neither side */                                            \
    X(CG_HEART_BEAT, 10000)                                               \
    X(GC_ADD_PHYSICS, 10014)

// Both tables as one, the client's first. X is the name of a macro that takes a name and a number;
// the table applies it to each entry, so constants, name strings and lookups all come from the
// same lines and cannot drift apart. A new packet goes into just one of the two tables, since a
// name in both would define its constant twice.
#define WIRE_PACKET_NUMBERS(X) WIRE_CLIENT_PACKET_NUMBERS(X) WIRE_OTHER_PACKET_NUMBERS(X)

namespace moonharbor::PacketID {

// Turns X(GC_KICK, 10015) into a constant GC_KICK equal to 10015. The semicolon belongs to the
// macro, as the tables put nothing between their entries. A name used twice fails to compile here,
// but a number used twice does not, so a new number has to be checked against both tables by hand.
#define WIRE_CONSTANT(name, number) inline constexpr int name = number;
WIRE_PACKET_NUMBERS(WIRE_CONSTANT)
#undef WIRE_CONSTANT

struct Entry {
    // A string literal, whose closing zero `spells` needs to find the end. It is null only in an
    // empty Entry, such as firstMislisted in Message.h returns when every packet is listed as it
    // should be.
    const char* name;
    // Zero has to stay unassigned: kListedAsItShouldBe takes it to mean that no packet is
    // mislisted, so a real packet numbered 0 would pass that check unnoticed.
    int number;
};

// The # makes a string of the name as written, so X(GC_KICK, 10015) becomes {"GC_KICK", 10015}.
// The comma after the last entry is allowed in an initialiser.
#define WIRE_ENTRY(name, number) {#name, number},
// Keeps the order of the tables, which is not the order of the numbers: 9001 comes after 19901.
// Code that searches it must therefore walk it and not halve it.
inline constexpr Entry kAll[] = {WIRE_PACKET_NUMBERS(WIRE_ENTRY)};
// The same entries without the second table. firstMislisted uses it to tell which packets belong
// in a module list exactly once; a packet found only in kAll belongs in none.
inline constexpr Entry kClients[] = {WIRE_CLIENT_PACKET_NUMBERS(WIRE_ENTRY)};
#undef WIRE_ENTRY

/// Empty for a number that is not assigned.
constexpr std::string_view nameOf(int number) {
    // A plain walk, because the numbers have gaps and are not sorted across the two tables. When
    // two entries share a number, the earlier one gives the name.
    for (const Entry& entry : kAll) {
        // The view points into a string literal, so it stays valid for the whole run.
        if (entry.number == number) return entry.name;
    }
    // Numbers from the wire can end up here, such as the -1 that decodePayload puts in place of a
    // number too large for an int.
    return {};
}

/// Whether a template's name spells a packet's name: "GCAskLogin" spells "GC_ASK_LOGIN". A word starts
/// after the two-letter prefix, and at every capital or digit that follows a lower-case letter.
constexpr bool spells(std::string_view templateName, const char* packetName) {
    // Enough for the characters of an identifier: in ASCII the digits, the capitals and the
    // underscore all come before 'a'.
    const auto isLower = [](char c) { return c >= 'a'; };
    // Zero does not count as lower-case, so the first letter starts no word and no underscore is
    // expected in front of it.
    char previous = 0;
    int index = 0;
    for (const char c : templateName) {
        // The position test must stay on the left: it is evaluated for each character, while the
        // right side is skipped when it holds, so an increment there would miss a count. Position
        // 2 needs its own test because the prefix ends in a capital. A capital after a capital
        // starts no word, so GC_ROOM_PK_SPEECH is spelled "GCRoomPkSpeech"; with "PK" the S would
        // get no underscore. A digit can start one: "GGHttp3rdLoginAuth" spells
        // GG_HTTP_3RD_LOGIN_AUTH.
        const bool startsWord = index++ == 2 || (!isLower(c) && isLower(previous));
        // Steps over the underscore only where a word starts. If the packet's name has already
        // ended, its closing zero differs from '_' and the function returns before reading
        // further.
        if (startsWord && *packetName++ != '_') return false;
        // Lower-case letters are raised to capitals, and capitals and digits are compared as they
        // are. In "GCAskLogin" the s is matched with S, and the L, after its underscore, with L. A
        // closing zero matches no letter or digit, so a packet name that is too short ends the
        // comparison here.
        if (*packetName++ != (isLower(c) ? c - 'a' + 'A' : c)) return false;
        // Keeps the letter as the template spells it, not its capital, since the next character's
        // word test depends on its case.
        previous = c;
    }
    // The packet's name must end here as well. "GCRoomOnlineJoin" matches the whole front of
    // GC_ROOM_ONLINE_JOIN_END, which stands earlier in the table; without this test it would get
    // 10195 instead of 10197.
    return *packetName == 0;
}

// Finds a message's number from its type name; numberOf in Message.h calls it during compilation.
// Capitals matter: "CGHeartbeat" gives 10020, but "CGHeartBeat" spells CG_HEART_BEAT and gives
// 10000. Renaming a message type can therefore change its number or stop it from compiling.
constexpr std::optional<int> ofTemplate(std::string_view templateName) {
    for (const Entry& entry : kAll) {
        // At most one name can match, because a template name has just one spelling and the
        // constants above rule out equal packet names. The order of the table does not affect the
        // result.
        if (spells(templateName, entry.name)) return entry.number;
    }
    // No number is made up for an unknown name: numberOf tests for this empty result in a
    // static_assert, so a misspelled message type stops the build.
    return std::nullopt;
}

}  // namespace moonharbor::PacketID
