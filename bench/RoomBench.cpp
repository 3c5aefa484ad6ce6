// The room's budgets: a twelve-seat frame in at most 120 draw calls and twice the floor's frame, a quarter
// of the floor's frame for all but the drawing, and the way in from the lobby within the floor's start.

#include <chrono>

#include <GLES2/gl2.h>

#include "Floor.h"
#include "engine/render/Canvas.h"
#include "support/room/RoomTest.h"

namespace moonharbor::bench {
namespace {

using engine::Director;

struct Table : test::RoomTest {
    void TestBody() override {}

    void enter() { enterRoom(CARD_TYPE::Seer, RoomModel::RoomModel12); }

    /// The busiest ordinary moment: twelve avatars, and the speaker's large one above them.
    void playToSpeech() {
        constexpr int kSeconds = 3600;
        enterDay(CARD_TYPE::Seer, RoomModel::RoomModel12);
        step(3);
        phase(Phase::SPEECH, kSeconds);
        send(GCRoomSpeech{id(5), 0, kSeconds, {6, 7, 8, 9, 10, 11, 12, 1}});
        send(GCRoomSpeechBegin{id(5), 0});
        step(2);
    }

    void draw() {
        renderer().render(Director::getInstance());
        glFinish();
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

void TwelveSeatRoomUpdateAndBatching(benchmark::State& state) {
    Table table;
    table.playToSpeech();
    table.draw();
    Director& director = Director::getInstance();
    engine::Canvas canvas{Size{}};
    measure(state, [&] {
        table.stepFrame();
        canvas.reset(director.getFrameSize());
        director.draw(canvas);
    });
}
BENCHMARK(TwelveSeatRoomUpdateAndBatching)->UseRealTime()->Iterations(300);

void LobbyToDrawnRoom(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        Table table;
        table.draw();
        const auto start = std::chrono::steady_clock::now();
        table.enter();
        table.draw();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    state.counters["x floor start"] = total / static_cast<double>(state.iterations()) / floorStartSeconds();
}
BENCHMARK(LobbyToDrawnRoom)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace moonharbor::bench
