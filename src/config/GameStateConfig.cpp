/*
 * Keeps all phase data in one master list and expands it at compile time into four tables, one for
 * each column of lengths. Name, text and day rule are therefore the same in every table, and only
 * the seconds differ. Since the tables are constant-initialized, code that runs during static
 * initialization can already read them.
 */
#include "config/GameStateConfig.h"

namespace moonharbor {
namespace {

// One master row, holding the lengths for all columns side by side so that a phase is edited in
// one place.
struct PhaseLengths {
    Phase phase;
    std::string_view key;
    int loop;
    // Indexed by the numeric value of RoomModel, so the column order must match that enum.
    std::array<int, 4> dt;  // without a mode, then modes 1 to 3
    std::string_view mark;
};

using enum Phase;

// clang-format off
constexpr std::array<PhaseLengths, kPhaseCount> kPhases{{
    {GAME_BEGIN,         "game_begin",          0, { 2,  2,  2,  2}, "游戏开始"},
    {SELECT_CARD,        "select_card",         0, { 5,  5,  5,  5}, "抢身份"},
    {SHOW_CARD,          "show_card",           0, { 5,  5,  5,  5}, "查看身份"},
    {NIGHT_BEGIN,        "night_begin",        -1, { 2,  2,  2,  2}, "天黑了"},
    {ACTION,             "action",             -1, {20, 16, 18, 20}, "狼人、预言家、守卫行动"},
    {WITCH_USE_ANTIDOTE, "witch_use_antidote", -1, { 8,  8,  8,  8}, "女巫使用解药"},
    {WITCH_USE_POISON,   "witch_use_poison",   -1, { 8,  8,  8,  8}, "女巫使用毒药"},
    {DAY_BEGIN,          "day_begin",          -1, { 2,  2,  2,  2}, "天亮了"},
    {SHERIFF_START,      "sheriff_start",       1, { 8, 10, 10, 10}, "警长报名"},
    {SHERIFF_SPEECH,     "sheriff_speech",      1, {60, 45, 45, 60}, "竞选发言（每人）"},
    {SHERIFF_VOTING,     "sheriff_voting",      1, {10, 10, 10, 10}, "警长投票"},
    {SHERIFF_RESULT,     "sheriff_result",      1, { 5,  5,  5,  5}, "竞选结果"},
    {NIGHT_RESULT,       "night_result",       -1, { 3,  3,  3,  3}, "公布昨夜死讯"},
    {HUNTER_BE_KILL,     "hunter_be_kill",     -1, { 8,  8,  8,  8}, "猎人被杀后开枪"},
    {LAST_WORDS_BE_KILL, "last_words_be_kill",  1, {30, 30, 40, 50}, "夜间死者遗言（系统选出一人）"},
    {SPEECH,             "speech",             -1, {40, 45, 55, 60}, "轮流发言（每人）"},
    {VOTING,             "voting",             -1, {10, 10, 10, 10}, "放逐投票"},
    {VOTING_RESULT,      "voting_result",      -1, { 5,  5,  5,  5}, "投票结果"},
    {PK_SPEECH,          "pk_speech",          -1, {40, 45, 55, 45}, "平票发言（每人）"},
    {PK_VOTING,          "pk_voting",          -1, {10, 10, 10, 10}, "平票再投"},
    {PK_VOTING_RESULT,   "pk_voting_result",   -1, { 5,  5,  5,  5}, "再投结果"},
    {HUNTER_BE_VOTE,     "hunter_be_vote",     -1, { 8,  8,  8,  8}, "猎人被放逐后开枪"},
    {IDIOT_BE_VOTE,      "idiot_be_vote",      -1, { 0,  1,  1,  1}, "白痴翻牌"},
    {LAST_WORDS_BE_VOTE, "last_words_be_vote", -1, {40, 30, 40, 50}, "被放逐者遗言"},
    {GAME_END,           "game_end",           -1, { 5,  5,  5,  5}, "游戏结束"},
}};
// clang-format on

constexpr PhaseTable tableOf(RoomModel model) {
    // Picks one column: for ACTION, RoomModel6 gets 16 seconds and RoomModel10 gets 18. A model
    // whose value lies beyond the four columns would not compile here, because the tables must be
    // constant expressions.
    PhaseTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PhaseLengths& row = kPhases[i];
        // The fields are filled by position, and GameState orders them differently from
        // PhaseLengths. Swapping key with mark, or dt with loop, would still compile.
        table[i] = {row.phase, row.key, row.mark, row.dt[static_cast<std::size_t>(model)], row.loop};
    }
    return table;
}

}  // namespace

constinit const PhaseTable GameStateConfig = tableOf(RoomModel::None);
constinit const PhaseTable GameState1Config = tableOf(RoomModel::RoomModel6);
constinit const PhaseTable GameState2Config = tableOf(RoomModel::RoomModel10);
constinit const PhaseTable GameState3Config = tableOf(RoomModel::RoomModel12);

// `None` also gives null, although a table exists for it; code that wants the lengths without a
// mode reads GameStateConfig directly. The pointers refer to static tables, so callers never free
// them.
const PhaseTable* getGameStateConfig(RoomModel model) {
    switch (model) {
        case RoomModel::RoomModel6: return &GameState1Config;
        case RoomModel::RoomModel10: return &GameState2Config;
        case RoomModel::RoomModel12: return &GameState3Config;
        default: return nullptr;
    }
}

}  // namespace moonharbor
