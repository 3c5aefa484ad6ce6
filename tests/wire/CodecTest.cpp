/*
 * Pins down the wire format from both ends, with the expected bytes spelled out by hand. A message
 * goes out through toPacket and encodeFrame, and comes in through FrameSplitter or decodePayload
 * and then fromPacket. Refusal has two levels: fromPacket gives nothing for a single unfitting
 * message, while a malformed frame ends the whole stream. The log form that describe makes of the
 * same messages is checked here too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "modules/face/Protocol.h"
#include "modules/master/Protocol.h"
#include "modules/match/Protocol.h"
#include "modules/public/Protocol.h"
#include "modules/recharge/Protocol.h"
#include "modules/room/Protocol.h"
#include "wire/Frame.h"
#include "wire/FrameSplitter.h"

namespace moonharbor::wire {
namespace {

using namespace std::string_literals;

// The header is the payload's length in four bytes, highest first, not counting itself. Only the
// last byte is filled in, so a payload must stay below 256 bytes.
std::string framed(const std::string& payload) {
    return "\0\0\0"s + static_cast<char>(payload.size()) + payload;
}

// Builds a payload by hand: an array head for the number plus `count` fields, then the number in
// 16 bits, high byte first. With count 1 the head is 0x92, an array of two. Malformed bytes throw
// at value(), so an empty result is fromPacket's own refusal.
template <class M>
std::optional<M> decode(const std::string& fields, int count) {
    const int number = kNumberOf<M>;
    const std::string head{static_cast<char>(0x91 + count), '\xcd', static_cast<char>(number >> 8),
                           static_cast<char>(number)};
    return fromPacket<M>(decodePayload(head + fields).value());
}

TEST(PacketID, TemplateNamesSpellTheirPackets) {
    EXPECT_EQ(kNumberOf<CGHEARTBEAT>, 10020);
    EXPECT_EQ(kNumberOf<GCRoomPkVotingRet>, 10164);
    EXPECT_EQ(kNumberOf<GCRoomGo>, 10200);
    EXPECT_EQ(kNumberOf<GGHttp3rdLoginAuth>, 9001);
    // One is the beginning of GCAskLogin and the other goes on after it; only a whole name may
    // match.
    EXPECT_FALSE(PacketID::ofTemplate("GCAsk"));
    EXPECT_FALSE(PacketID::ofTemplate("GCAskLoginAgain"));
}

/// The first packet that the lists of every module but the room's, with `Lists`, hold other than they should.
template <class... Lists>
std::string mislistedWith() {
    const char* name = detail::firstMislisted<PublicProtocol, MasterProtocol, MatchProtocol, FaceProtocol,
                                              RechargeProtocol, Lists...>()
                           .name;
    // A null name means that nothing is mislisted; a std::string must not be made from it.
    return name ? name : "";
}

// What keeps Main from compiling: a packet left out of its module's list, listed twice, or not the client's.
TEST(PacketID, TheModuleListsHoldEachClientPacketOnce) {
    EXPECT_EQ(mislistedWith<RoomProtocol>(), "");
    EXPECT_EQ(mislistedWith<>(), "GC_ROOM_GAME_STATE");
    EXPECT_EQ((mislistedWith<RoomProtocol, Module<GCRoomSpeech>>()), "GC_ROOM_SPEECH");
    EXPECT_EQ((mislistedWith<RoomProtocol, Module<GGHttp3rdLoginAuth>>()), "GG_HTTP_3RD_LOGIN_AUTH");
}

TEST(Codec, WritesTheAgreedBytes) {
    EXPECT_EQ(encodeFrame(toPacket(CGMatchCancle{})), framed("\x91\xcd\x27\xdb"));
    EXPECT_EQ(encodeFrame(toPacket(GCRoomVotingRet{{{"a", "b"}}})),
              framed("\x92\xcd\x27\xac\x91\x92\xa1\x61\xa1\x62"));
    // The six fields go by position, so unset ones keep their places: an empty text as 0xa0, a
    // zero as 0x00, an absent value as nil, 0xc0. Without its suffix the literal would end at the
    // zero byte.
    EXPECT_EQ(encodeFrame(toPacket(CGAskLogin{.svrName = "s", .timestamp = 5})),
              framed("\x97\xcd\x27\x13\xa1s\xa0\0\xc0\x05\xa0"s));
    EXPECT_EQ(encodeFrame(toPacket(GCRoomCard{CARD_TYPE::Seer})), framed("\x92\xcd\x27\x82\x03"));
    EXPECT_EQ(toPacket(CGLoginAuth{.sign = "s"}).fields.size(), 4u);
}

TEST(Codec, AbsentIsNeitherZeroNorEmpty) {
    // Only five of the six fields arrive, with nil in the fourth place: a message may stop early.
    const auto login = decode<CGAskLogin>("\xa1s\xa1p\0\xc0\x07"s, 5);
    EXPECT_FALSE(login->authKey);
    EXPECT_EQ(login->timestamp, 7);
    EXPECT_FALSE(decode<GCAskLogin>("", 0)->result);
    EXPECT_EQ(decode<GCRoomPlayerInfo>("\x93\xa1p\xc0\x02", 1)->info,
              (Protocol::PlayerData{.id = "p", .card = CARD_TYPE::Wolf}));
    EXPECT_EQ(decode<GCAskLogin>("\0"s, 1)->result, 0);

    FaceMyInfo look;
    look.Bg = {.n = "Bg_1", .co = 0};
    EXPECT_EQ(fromPacket<GCFaceGetInfo>(toPacket(GCFaceGetInfo{look}))->info, look);
}

TEST(Codec, IgnoresExtraFieldsAndRefusesWrongTypes) {
    EXPECT_EQ(decode<GCKick>("\x04\x81\x01\x02\xc3", 3)->reason, 4);
    // A text, an array, a boolean, a float, and 2147483648, which is one more than a signed 32-bit
    // integer holds.
    for (const std::string& wrong : {"\xa1x"s, "\x90"s, "\xc3"s, "\xca\0\0\0\0"s, "\xce\x80\0\0\0"s}) {
        EXPECT_FALSE(decode<GCKick>(wrong, 1));
    }
    EXPECT_FALSE(decode<GCRoomVotingRet>("\x91\x92\xa1x\x05", 1));
    // The single number inside would fit, but the packet carries another message's number.
    EXPECT_FALSE(fromPacket<GCKick>(toPacket(GCDisconnect{1})));
    EXPECT_FALSE(fromPacket<GCFaceGetPlayerInfoList>(
        {PacketID::GC_FACE_GET_PLAYER_INFO_LIST, {Array(kMaxListLength + 1)}}));
}

TEST(Codec, LogLinesMaskSecrets) {
    EXPECT_EQ(describe(GCRoomSpeech{"p1", 0, 45, {2, 3}}), "10152\tGC_ROOM_SPEECH\tp1\t0\t45\t{2, 3}");
    const std::string x = "hush";
    for (const std::string& line :
         {describe(CGLoginAuth{x, x, "ios", 1, 1, x, "svr", x, 0}), describe(GCLoginAuth{x, x}),
          describe(CGAskLogin{"svr", x, 0, x, 1, x}), describe(GCAskLogin{.token = x}),
          describe(CGReLogin{"svr", x, 0, x, x, 1}), describe(GCReLogin{x})}) {
        EXPECT_EQ(line.find(x), std::string::npos) << line;
    }
}

TEST(Codec, RefusesAMessageWithAPlayerIdTooLongToBeReal) {
    const std::string longest(kMaxPlayerIdBytes, 'p');
    // Each entry is true when a message with the id in one place, plain, nested or within a list,
    // is refused. toPacket lets an overlong id through, so the refusal is fromPacket's.
    const auto refusals = [](const std::string& id) {
        return std::vector<bool>{
            !fromPacket<GCRoomOnline>(toPacket(GCRoomOnline{.id = id})),
            !fromPacket<GCRoomNightResult>(toPacket(GCRoomNightResult{.id1 = "p1", .id2 = id})),
            !fromPacket<GCRoomVotingRet>(toPacket(GCRoomVotingRet{{{"p1", "p2"}, {"p3", id}}})),
            !fromPacket<GCRoomPlayerInfo>(toPacket(GCRoomPlayerInfo{{.id = id}})),
            !fromPacket<GCMatchResult>(toPacket(GCMatchResult{.list = {"p1", id}})),
            !fromPacket<GCFaceGetPlayerInfoList>(toPacket(GCFaceGetPlayerInfoList{{{.id = id}}})),
            !fromPacket<GCAskLogin>(toPacket(GCAskLogin{.account = id})),
        };
    };
    EXPECT_THAT(refusals(longest), testing::Each(false));
    EXPECT_THAT(refusals(longest + 'p'), testing::Each(true));

    // A room's key and a name are no ids.
    const std::string key(2000, 'k');
    EXPECT_EQ(fromPacket<GCRoomOnlineJoin>(toPacket(GCRoomOnlineJoin{.roomKey = key}))->roomKey, key);
    EXPECT_EQ(fromPacket<GCRoomPlayerInfo>(toPacket(GCRoomPlayerInfo{{.id = "p1", .name = key}}))->info.name,
              key);
}

TEST(Codec, ALogLineShowsAFewItemsOfAListAndCountsTheRest) {
    EXPECT_EQ(describe(GCRoomVotingRet{{{"p1", "p2"}, {"p3", "p2"}}}),
              "10156\tGC_ROOM_VOTING_RET\t{{p1, p2}, {p3, p2}}");
    GCRoomVotingRet ballot;
    for (int voter = 0; voter < 2900; ++voter)
        ballot.list.push_back({"p" + std::to_string(voter), "p0"});
    std::string shown;
    // Twelve pairs are shown, p0 to p11, each with its comma; the ending gives the length of the
    // whole list, not the 2888 pairs left out.
    for (int voter = 0; voter < 12; ++voter)
        shown += fmt::format("{{p{}, p0}}, ", voter);
    EXPECT_EQ(describe(ballot), "10156\tGC_ROOM_VOTING_RET\t{" + shown + "…(2900 items)}");
}

TEST(FrameSplitter, FindsFramesHoweverTheStreamIsCut) {
    const std::vector sent{toPacket(GCError{std::string(300, 'e')}), toPacket(GCRoomGo{}),
                           toPacket(GCKick{-3})};
    std::string stream;
    for (const Packet& packet : sent)
        stream += encodeFrame(packet);

    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameSplitter splitter;
        std::vector<Packet> received;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            splitter.feed(stream.substr(at, chunk));
            // One chunk may complete several frames, the largest all three, so next() is asked
            // until it has none.
            while (auto packet = splitter.next())
                received.push_back(*packet);
        }
        ASSERT_EQ(received, sent) << chunk;
    }
}

TEST(FrameSplitter, ABadFrameBreaksTheStreamForGood) {
    // The outer array is the first level: depth 3 gives 92 01 91 91 01.
    const auto nested = [](std::size_t depth) {
        return "\x92\x01" + std::string(depth - 1, '\x91') + '\x01';
    };
    EXPECT_TRUE(decodePayload(nested(kMaxDepth)));

    // In order: a header announcing 1048577 bytes, an empty payload, an empty array, no array, a
    // text as the number, a byte left over, the unused code 0xc1, an array and a text claiming
    // 4294967295 items or bytes, and one level too many.
    for (const std::string& bad :
         {"\0\x10\0\x01"s, framed(""), framed("\x90"), framed("\x01"), framed("\x91\xa1x"),
          framed("\x91\x01\x01"), framed("\x92\x01\xc1"), framed("\xdd\xff\xff\xff\xff\x01"),
          framed("\x92\x01\xdb\xff\xff\xff\xff"), framed(nested(kMaxDepth + 1))}) {
        FrameSplitter splitter;
        // The good frame behind the bad one must not come out: the splitter does not look for a
        // new start.
        splitter.feed(bad + encodeFrame(toPacket(GCRoomGo{})));
        EXPECT_FALSE(splitter.next());
        EXPECT_TRUE(splitter.isBroken()) << testing::PrintToString(bad);
        EXPECT_FALSE(splitter.next());
    }
}

}  // namespace
}  // namespace moonharbor::wire
