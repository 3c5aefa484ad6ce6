// The room's busiest ordinary frame: at most 120 draw calls and twice the floor's frame.

#include "Floor.h"
#include "support/room/RoomTest.h"

namespace moonharbor::bench {
namespace {

using engine::Director;

struct Table : test::RoomTest {
    void TestBody() override {}

    /// Twelve avatars, and the speaker's large one above them.
    void playToSpeech() {
        constexpr int kSeconds = 3600;
        enterDay(CARD_TYPE::Seer, RoomModel::RoomModel12);
        step(3);
        phase(Phase::SPEECH, kSeconds);
        send(GCRoomSpeech{id(5), 0, kSeconds, {6, 7, 8, 9, 10, 11, 12, 1}});
        send(GCRoomSpeechBegin{id(5), 0});
        step(2);
    }

    /// Names as the dev server allows them, one Chinese and one Latin.
    void renameSeat(int pos, bool latin) {
        send(GCRoomPlayerInfo{{.id = id(pos), .name = latin ? "Christopher1" : "爱笑的小海豹"}});
    }
};

void TwelveSeatRoomFrame(benchmark::State& state) {
    Table table;
    table.playToSpeech();
    measureFrames(state, table, [] {});
}
BENCHMARK(TwelveSeatRoomFrame)->UseRealTime()->Iterations(300);

void TwelveSeatRoomRepaintedWhole(benchmark::State& state) {
    Table table;
    table.playToSpeech();
    measureFrames(state, table, [] { Director::getInstance().requestRedraw(); });
}
BENCHMARK(TwelveSeatRoomRepaintedWhole)->UseRealTime()->Iterations(300);

void SeatNameRefreshed(benchmark::State& state) {
    Table table;
    table.playToSpeech();
    bool latin = false;
    measureFrames(state, table, [&] { table.renameSeat(3, latin = !latin); });
}
BENCHMARK(SeatNameRefreshed)->UseRealTime()->Iterations(300);

}  // namespace
}  // namespace moonharbor::bench
