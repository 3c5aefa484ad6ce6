// The avatar's budget: from the lobby to a drawn editor in no more time than the floor takes to start.

#include <chrono>

#include <GLES2/gl2.h>

#include "Floor.h"
#include "engine/scene/Director.h"
#include "scene/FaceScene.h"
#include "scene/MainScene.h"
#include "support/client/PlayTest.h"

namespace moonharbor::bench {
namespace {

struct Lobby : test::PlayTest {
    Lobby() { logInAs(); }
    void TestBody() override {}

    /// A scene's cover gets one drawn frame, and what it builds the next.
    template <class SceneType>
    void switchTo() {
        stage().replaceScene(make<SceneType>());
        for (int frame = 0; frame < 2; ++frame) {
            renderer().render(engine::Director::getInstance());
            glFinish();
            stepFrame();
        }
    }
};

void LobbyToDrawnEditor(benchmark::State& state) {
    Lobby lobby;
    double total = 0;
    for (auto _ : state) {
        lobby.switchTo<MainScene>();
        const auto start = std::chrono::steady_clock::now();
        lobby.switchTo<FaceScene>();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed.count();
    }
    state.counters["x floor start"] = total / static_cast<double>(state.iterations()) / floorStartSeconds();
}
BENCHMARK(LobbyToDrawnEditor)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace moonharbor::bench
