/*
 * Checks that the room's lookup tables agree with each other: phases with their ids and keys, card
 * mixes with the seats of their mode, and card rows with their texts. The last test asks for
 * values outside the tables and expects the fallback of each lookup.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "config/CardDescConfig.h"
#include "config/GameModelConfig.h"
#include "config/GameStateConfig.h"
#include "config/MatchConfig.h"

namespace moonharbor {
namespace {

TEST(RoomTables, EveryPhaseIsFoundByItsKeyAndItsId) {
    // Ids run from 1 to kPhaseCount inclusive, so a phase added without raising the count is not
    // visited.
    for (int id = 1; id <= kPhaseCount; ++id) {
        const auto phase = static_cast<Phase>(id);
        EXPECT_EQ(phaseFromId(id), phase);
        EXPECT_EQ(phaseFromKey(phaseKey(phase)), phase);
    }
    EXPECT_EQ(phaseFromKey("witch_use_poison"), Phase::WITCH_USE_POISON);
    // The same phase has a different dt in each mode, which shows that the lookup uses the table
    // of the mode asked for.
    EXPECT_EQ(findRow(*getGameStateConfig(RoomModel::RoomModel10), Phase::PK_SPEECH)->dt, 55);
    EXPECT_EQ(findRow(*getGameStateConfig(RoomModel::RoomModel12), Phase::PK_SPEECH)->dt, 45);
}

TEST(RoomTables, EveryMixFillsTheSeatsOfItsMode) {
    for (const GameModel& mode : GameModelConfig) {
        for (const auto mixes : {mode.modelCard, RoomDefine::RoomModelCardConfig(mode.modId)}) {
            // An empty list would pass the loop below without a single check.
            ASSERT_FALSE(mixes.empty());
            for (const RoomDefine::CardMix& mix : mixes) {
                // A mix holds numbers of cards, so its sum must equal the seats; the key tells
                // which mode failed.
                EXPECT_EQ(std::accumulate(mix.begin(), mix.end(), 0), seatCount(mode.modId)) << mode.key;
            }
        }
    }
    for (const CARD_TYPE card : RoomDefine::kAllCards) {
        EXPECT_EQ(findRow(CardDescConfig, card)->desc, RoomDefine::CARD_TYPE_TIPS_CN(card));
    }
}

TEST(RoomTables, ValuesWithoutARowFindNothing) {
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    for (const int value : {-2147483647 - 1, -1, 26, 2147483647}) {
        EXPECT_EQ(phaseFromId(value), Phase::UNKNOWN);
        EXPECT_EQ(RoomDefine::CARD_TYPE_TIPS_CN(CARD_TYPE{value}), "");
        EXPECT_EQ(RoomDefine::DEAD_TYPE_TIPS_CN(DEAD_TYPE{value}), "");
        // Unknown modes count as twelve seats, not as none.
        EXPECT_EQ(seatCount(RoomModel{value}), 12);
    }
    EXPECT_EQ(phaseFromKey(""), Phase::UNKNOWN);
    EXPECT_EQ(getGameStateConfig(RoomModel::RoomModel12J), nullptr);
}

}  // namespace
}  // namespace moonharbor
