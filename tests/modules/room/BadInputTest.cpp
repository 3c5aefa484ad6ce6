// Room and match messages filled at random, in any order and any scene.

#include <limits>

#include "engine/base/Random.h"
#include "scene/FaceScene.h"
#include "scene/LoginScene.h"
#include "scene/MainScene.h"
#include "scene/RechargeScene.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

/// Gives every field of a message a value that is plausible more often than not.
class Scrambler {
public:
    explicit Scrambler(std::vector<std::string> ids) : ids_(std::move(ids)) {}

    template <class... Messages>
    void add(wire::Module<Messages...>) {
        (addMessage<Messages>(), ...);
    }

    wire::Packet next() { return dice_.pick(makers_)(); }

private:
    template <class M>
    void addMessage() {
        if constexpr (wire::ServerMessage<M>) {
            makers_.push_back([this] {
                M message;
                fill(message);
                return wire::toPacket(message);
            });
        }
    }

    void fill(int& number) {
        using Limits = std::numeric_limits<int>;
        constexpr std::array kOdd{-1, 13, 25, 26, 101, Limits::min(), Limits::max()};
        const int kind = dice_.between(0, 3);
        number = kind == 0 ? dice_.pick(kOdd) : dice_.between(0, kind == 1 ? 12 : 2);
    }

    void fill(std::string& text) { text = dice_.pick(ids_); }

    void fill(GCRoomGameState& state) {
        state.id = dice_.between(-1, kPhaseCount + 1);
        state.key = phaseKey(static_cast<Phase>(dice_.between(0, kPhaseCount)));
        fill(state.arg1);
        fill(state.arg2);
    }

    template <class T>
    void fill(std::optional<T>& field) {
        if (dice_.between(0, 5) > 0) fill(field.emplace());
    }

    template <class T>
    void fill(std::vector<T>& list) {
        list.resize(static_cast<std::size_t>(dice_.between(0, 14)));
        for (T& item : list) {
            fill(item);
        }
    }

    template <class T>
    void fill(T& field) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            fill(number);
            field = static_cast<T>(number);
        } else {
            field.visitFields([this](auto&... fields) { (fill(fields), ...); });
        }
    }

    Random& dice_ = Random::getInstance();
    std::vector<std::string> ids_;
    std::vector<std::function<wire::Packet()>> makers_;
};

class BadInputTest : public RoomTest {
protected:
    BadInputTest() {
        scrambler_.add(RoomProtocol{});
        scrambler_.add(MatchProtocol{});
        for (int extra = 0; extra < 8; ++extra) {
            scrambler_.add(wire::Module<GCRoomGameState>{});
        }
    }

    void sendNonsense() {
        const wire::Packet packet = scrambler_.next();
        peer.send(packet);
        stepFrame(0.2);
        ASSERT_THAT(errors(), testing::IsEmpty()) << wire::describe(packet);
    }

    void expectAGameCanBeFinished() {
        enterRoom(CARD_TYPE::Human);
        phase(Phase::VOTING);
        peer.clear();
        tap("Vote.Seat2");
        EXPECT_EQ(peer.take<CGRoomVoting>().value().id, id(2));
        endGame();
        EXPECT_NE(shown("Operation.match"), nullptr);
    }

private:
    Scrambler scrambler_{{id(1), id(1), id(2), id(3), id(4), id(6), id(12), "", "stranger", "%s{}\xff"}};
};

TEST_F(BadInputTest, InTheRoom) {
    for (const CARD_TYPE card : RoomDefine::kAllCards) {
        for (int count = 0; count < 150; ++count) {
            if (count == 0 || !stage().isScene("room")) enterRoom(card, RoomModel::RoomModel12);
            ASSERT_NO_FATAL_FAILURE(sendNonsense());
            if (count % 5 == 0 && shown("Vote")) tap("Vote.seat2");
        }
        capture();
    }
    expectAGameCanBeFinished();
}

TEST_F(BadInputTest, InEveryOtherScene) {
    const std::function<std::shared_ptr<Scene>()> scenes[]{make<LoginScene>, make<FaceScene>,
                                                           make<RechargeScene>, make<MainScene>};
    for (const auto& build : scenes) {
        for (int count = 0; count < 150; ++count) {
            if (count == 0 || stage().isScene("room")) stage().replaceScene(build());
            ASSERT_NO_FATAL_FAILURE(sendNonsense());
        }
    }
    expectAGameCanBeFinished();
}

}  // namespace
}  // namespace moonharbor::test
