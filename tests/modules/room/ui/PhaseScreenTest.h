// The fixture of the phase and result screens: a room in the middle of a game whose whole deal is known.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/Label.h"
#include "modules/room/ui/NumberUI.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {

class PhaseScreenTest : public RoomTest {
protected:
    using Cards = std::vector<CARD_TYPE>;
    using enum RoomDefine::CARD_TYPE;

    const Cards kSixCards{Human, Wolf, Seer, Hunter, Human, Wolf};
    const Cards kTenCards{Human, Wolf, Seer, Witch, Hunter, Wolf, Human, Human, Wolf, Human};
    const Cards kTwelveCards{Human, Wolf, Seer, Witch, Hunter, Wolf, Guard, Human, Wolf, Human, Human, Wolf};

    /// Plays up to the first night, when the gate has opened. I know my own card, and a wolf knows the pack.
    void startGame(const Cards& cards, int myPos = 1) {
        mySeat = myPos;
        const CARD_TYPE mine = cards.at(static_cast<std::size_t>(myPos - 1));
        enterRoom(mine, cards.size() == 6    ? RoomModel::RoomModel6
                        : cards.size() == 10 ? RoomModel::RoomModel10
                                             : RoomModel::RoomModel12);
        for (Player& other : players(cards)) {
            if (other.pos != myPos && (mine != Wolf || other.card != Wolf)) other.card = Hidden;
            update(other);
        }
        phase(Phase::NIGHT_BEGIN, 2);
        step(1.1);
    }

    /// One living player for each card, seat by seat.
    std::vector<Player> players(const Cards& cards) const {
        std::vector<Player> list;
        for (int pos = 1; const CARD_TYPE card : cards) {
            list.push_back(player(id(pos), pos, card));
            ++pos;
        }
        return list;
    }

    /// Changes the fields that are given.
    void update(const Player& change) { send(GCRoomPlayerInfo{change}); }

    static std::string text(std::string_view path) { return find<Label>(path).getString(); }

    /// The shapes of window that a board is checked at, 960 high: 9:16, narrower, and 3:4.
    inline static const std::vector<std::pair<std::string, Size>> kWindowShapes{
        {"NineSixteen", {540, 960}}, {"Narrow", {443, 960}}, {"ThreeFour", {720, 960}}};

    /// In window coordinates.
    static Rect boxOf(const DisplayObject& object) {
        const Size size = object.getContentSize();
        const Vec2 from = object.node().convertToWorldSpace({});
        const Vec2 to = object.node().convertToWorldSpace({size.width, size.height});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    static bool overlap(const Rect& a, const Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
    }

    static bool holds(const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    }

    /// The disc of a seat's own number, whether or not the number is shown.
    static Rect numberDiscOf(const Control& seat) {
        for (const NumberUI* number : seat.getChildrenByType<NumberUI>()) {
            if (!number->name.starts_with("killer"))
                return boxOf(number->child<DisplayObject>("bgs.otherBg"));
        }
        ADD_FAILURE() << seat.name << " has no number";
        return {};
    }

    /// Every seat of the room lies under the board: its card, its portrait's frame and its number.
    static void expectSeatsHiddenBy(std::string_view boardPath, int seats, const std::string& where) {
        const Rect board = boxOf(find<DisplayObject>(boardPath));
        for (int pos = 1; pos <= seats; ++pos) {
            for (const char* part : {"otherbg", "headBgTop"}) {
                EXPECT_TRUE(holds(board, boxOf(seat(pos).child<DisplayObject>(part))))
                    << where << ": " << part << " of seat " << pos << " shows beside " << boardPath;
            }
            EXPECT_TRUE(holds(board, numberDiscOf(seat(pos))))
                << where << ": the number of seat " << pos << " shows beside " << boardPath;
        }
    }

    static std::vector<std::string> visibleChildren(const Control& group) {
        std::vector<std::string> names;
        for (const DisplayObjectPtr& child : group.getChildren()) {
            if (child->isVisible()) names.push_back(child->name);
        }
        return names;
    }

    static auto timesPlayed(const std::string& effect) {
        return std::ranges::count(engine::Audio::getInstance().getRecentEffects(),
                                  "res/sound/room/" + effect + ".mp3", &engine::Audio::StartedEffect::path);
    }

    static bool wasStopped(std::string_view effect) {
        const auto* started = lastEffect(effect);
        return started && started->stopped;
    }
};

}  // namespace moonharbor::test
