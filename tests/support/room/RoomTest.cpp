/*
 * Takes the server's part in a game: sends the packets that fill the seats, change the phase and
 * end the game, and reads back what the client shows, sends and plays. enterRoom() deals the list
 * of players that endGame() later reveals, so it has to come first. enterDay() includes it. Seats
 * count from 1 throughout.
 */
#include "support/room/RoomTest.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/FaceLooks.h"
#include "config/MatchConfig.h"
#include "core/ui/Progress.h"
#include "modules/face/LookCodec.h"

namespace moonharbor::test {

RoomTest::RoomTest() {
    logIn();
    peer.clear();
}

std::string RoomTest::id(int pos) const {
    // With mySeat at 1, seat 1 is the logged-in account and seat 3 is "p3".
    return pos == mySeat ? kAccount : fmt::format("p{}", pos);
}

Player RoomTest::player(const std::string& id, int pos, CARD_TYPE card) {
    constexpr std::array kNames{"阿月", "安静的松鼠", "晚风",     "爱笑的小海豹", "小满",   "机智的橘猫",
                                "阿澈", "淡定的企鹅", "Starling", "星野",         "糯米团", "勇敢的兔子"};
    // There are twelve names for seats 1 to 12; at() throws for a seat outside that range.
    const char* name = kNames.at(static_cast<std::size_t>(pos - 1));
    return {id, name, card, 0, 1, 0, DEAD_TYPE::ALIVE, pos, SHERIFF_TYPE::NONE, PLAYING_TYPE::IN_ROOM, 0, 0};
}

void RoomTest::enterRoom(CARD_TYPE card, RoomModel model) {
    GCFaceGetPlayerInfoList looks;
    players_.clear();
    for (int pos = 1; pos <= seatCount(model); ++pos) {
        const bool known = pos == mySeat || (pos == mySeat + 1 && card == CARD_TYPE::Wolf);
        players_.push_back(player(id(pos), pos, known ? card : CARD_TYPE::Hidden));
        looks.list.push_back({id(pos), toWire(randomLook(static_cast<std::uint64_t>(pos)))});
    }
    peer.send(looks);
    peer.send(GCMatchRoomEnter{kRoomId, model});
    peer.send(GCRoomPlayerListInfo{players_, "game_begin"});
    phase(Phase::GAME_BEGIN, 2, 0);
}

void RoomTest::enterDay(CARD_TYPE card, RoomModel model) {
    enterRoom(card, model);
    phase(Phase::NIGHT_BEGIN, 2);
    // A single frame of 2 s uses up the night's 2 seconds before the day begins.
    stepFrame(2);
    phase(Phase::DAY_BEGIN, 2);
}

void RoomTest::phase(Phase key, int seconds, int day) {
    send(GCRoomGameState{std::string(phaseKey(key)), seconds, day, static_cast<int>(key)});
}

void RoomTest::endGame(int win) {
    for (Player& revealed : players_) {
        // Cards dealt openly stay as they are, and the hidden ones are made up now. With a Seer in
        // seat 1, seat 6 becomes the wolf and the rest are human. The changes stay in players_.
        if (revealed.card == CARD_TYPE::Hidden)
            revealed.card = revealed.pos == 6 ? CARD_TYPE::Wolf : CARD_TYPE::Human;
        revealed.show = 1;
    }
    phase(Phase::GAME_END);
    send(GCRoomEndInfo{win, players_});
    tap("GameResult.btnOk");
}

SeatUI& RoomTest::seat(int pos) {
    // For seat 3 the path is "seatView.seat3.Seat3".
    return room().child<SeatUI>(fmt::format("seatView.seat{0}.Seat{0}", pos));
}

std::vector<std::string> RoomTest::pictures(const Control& control) {
    std::vector<std::string> names;
    for (const DisplayObjectPtr& part : control.getChildren()) {
        // A hidden control takes everything inside it out of the result.
        if (!part->isVisible()) continue;
        const auto* group = dynamic_cast<const Control*>(part.get());
        // Other controls are replaced by their own visible parts, so an empty one adds nothing. A
        // Progress is listed under its own name, without its parts.
        if (group && !dynamic_cast<const Progress*>(group)) {
            std::ranges::move(pictures(*group), std::back_inserter(names));
        } else {
            names.push_back(part->name);
        }
    }
    return names;
}

std::vector<int> RoomTest::requests() {
    std::vector<int> numbers = peer.numbers();
    // Both ends of the range are kept.
    std::erase_if(numbers, [](int number) {
        return number < PacketID::GC_ROOM_GAME_STATE || number > PacketID::GC_MATCH_ROOM_ENTER;
    });
    // Empties the whole inbox, including the packets that were filtered out, so a take()
    // afterwards finds none of them.
    peer.clear();
    return numbers;
}

const engine::Audio::StartedEffect* RoomTest::lastEffect(std::string_view name) {
    const auto& effects = engine::Audio::getInstance().getRecentEffects();
    // Searches from the newest effect back, so the first match is the latest one.
    const auto found = std::find_if(effects.rbegin(), effects.rend(), [name](const auto& effect) {
        return effect.path.find(name) != std::string::npos;
    });
    return found != effects.rend() ? &*found : nullptr;
}

}  // namespace moonharbor::test
