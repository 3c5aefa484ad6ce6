/*
 * Sends one datagram of each listed kind through encodeVoice and decodeVoice and expects the same
 * back, then expects refusal of shortened, altered and lengthened copies.
 */
#include <gtest/gtest.h>

#include "wire/VoiceDatagram.h"

namespace moonharbor::wire {
namespace {

TEST(VoiceDatagramTest, EveryKindSurvivesTheWireButNoDamage) {
    const VoiceDatagram::Body bodies[] = {VoiceJoin{"id", "", std::string(kMaxVoiceField, 'x'), "房间7"},
                                          VoiceWelcome{0x01020304}, VoiceRefusal{}, VoiceLeave{},
                                          VoiceFrame{7, 0xFFFFFFFF, {0, 255, 3}}};
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.index());
        const VoiceDatagram datagram{0x8877665544332211, body};
        auto bytes = encodeVoice(datagram);
        EXPECT_EQ(decodeVoice(bytes), datagram);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            EXPECT_FALSE(decodeVoice(std::span(bytes).first(i))) << "cut at " << i;
            // One flipped bit must be noticed even in the bytes a VoiceFrame carries, where any
            // value is possible, so the check has to cover the whole datagram. The second flip
            // restores the byte for the next round.
            bytes[i] ^= 1;
            EXPECT_FALSE(decodeVoice(bytes)) << "damaged at " << i;
            bytes[i] ^= 1;
        }
        bytes.push_back(0);
        EXPECT_FALSE(decodeVoice(bytes));
    }
    EXPECT_THROW(encodeVoice({1, VoiceJoin{.room = std::string(kMaxVoiceField + 1, 'x')}}),
                 std::length_error);
}

}  // namespace
}  // namespace moonharbor::wire
