// The engine's budgets: 2,000 sprites of one sheet in at most 3 draw calls, ten times the nodes for at most
// 12 times the CPU, and no drawing in a frame without change. Beside them, what a seat's name costs to lay
// out and draw, an ordinary one and hostile ones of 300 KB.

#include <ctime>

#include "Floor.h"
#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SpriteNode.h"
#include "engine/text/TextNode.h"
#include "support/engine/TestRig.h"

namespace moonharbor::bench {
namespace {

using namespace engine;

struct Run : test::TestRig {
    Engine engine{setup()};
    Director& director = Director::getInstance();
    Canvas canvas{Size{}};

    Node& newScene() {
        director.runScene(std::make_shared<SceneNode>());
        return *director.getRunningScene();
    }

    void showSprites(int count, bool moving) {
        SpriteFrameCache& sheet = SpriteFrameCache::getInstance();
        sheet.addSpriteFramesWithFile("res/common/effect/Lantern.plist", "res/common/effect/Lantern.png");
        const char* const names[] = {"Lantern_flame.png", "Lantern_cord.png", "Lantern_tassel.png"};
        Random& random = Random::getInstance();
        Node& scene = newScene();
        for (int i = 0; i < count; ++i) {
            const auto sprite = std::make_shared<SpriteNode>(sheet.get(random.pick(names)));
            sprite->setPosition(
                {static_cast<float>(random.between(0, 1080)), static_cast<float>(random.between(0, 1920))});
            if (moving) sprite->runAction(actions::repeatForever(actions::rotateBy(1 + random.unit(), 360)));
            scene.addChild(sprite);
        }
    }

    /// The CPU seconds of one frame's step, walk and batching, which is all of a frame but the driver's
    /// share.
    double frameCpu() {
        const std::clock_t start = std::clock();
        stepFrame();
        canvas.reset(director.getFrameSize());
        director.draw(canvas);
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
};

void TwoThousandMovingSprites(benchmark::State& state) {
    Run run;
    run.showSprites(2000, true);
    measureFrames(state, run, [] {});
}
BENCHMARK(TwoThousandMovingSprites)->UseRealTime();

void TwoThousandStillSprites(benchmark::State& state) {
    Run run;
    run.showSprites(2000, false);
    measureFrames(state, run, [] {});
}
BENCHMARK(TwoThousandStillSprites)->UseRealTime();

void TenTimesTheNodes(benchmark::State& state) {
    constexpr int kBaseFrames = 500;
    const auto count = static_cast<int>(state.range());
    Run run;
    run.showSprites(count / 10, true);
    double tenth = 0;
    for (int frame = 0; frame < kBaseFrames; ++frame)
        tenth += run.frameCpu() / kBaseFrames;

    run.showSprites(count, true);
    double total = 0;
    measure(state, [&] { total += run.frameCpu(); });
    state.counters["x CPU of a tenth"] = total / static_cast<double>(state.iterations()) / tenth;
}
BENCHMARK(TenTimesTheNodes)->Arg(2000)->Arg(20000)->UseRealTime();

/// A full screen of a line said again and again, outlined.
void showStory(benchmark::State& state, const std::string& line) {
    Run run;
    std::string story;
    for (int i = 0; i < 60; ++i)
        story += line;
    const auto text = std::make_shared<TextNode>(story, "", 44);
    text->setAnchorPoint({});
    text->setDimensions({1080, 1920});
    text->enableStroke({0, 0, 0}, 3);
    run.newScene().addChild(text);
    measureFrames(state, run, [&] { run.director.requestRedraw(); });
}

void AScreenOfChineseText(benchmark::State& state) {
    showStory(state, "天黑请闭眼，狼人请睁眼。");
}
BENCHMARK(AScreenOfChineseText)->UseRealTime();

void AScreenOfEmojiNames(benchmark::State& state) {
    showStory(state, "🐺😀狼人 👨‍👩‍👧 月汐 🇨🇳 ");
}
BENCHMARK(AScreenOfEmojiNames)->UseRealTime();

/// The seat's name in a box of its size, laid out anew and drawn whole each frame, as a refresh does.
void showName(benchmark::State& state, const std::string& name) {
    Run run;
    Node& scene = run.newScene();
    NodePtr shown;
    measureFrames(state, run, [&] {
        if (shown) shown->removeFromParent();
        auto label = std::make_shared<TextNode>(name, "", 28);
        label->setDimensions({180, 40});
        label->setPosition({540, 960});
        label->enableShadow({2, -2}, 0.6f, 0);
        scene.addChild(label);
        shown = std::move(label);
        run.director.requestRedraw();
    });
}

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += piece;
    return text;
}

void AnOrdinarySeatName(benchmark::State& state) {
    showName(state, "月汐🐺 Luna");
}
BENCHMARK(AnOrdinarySeatName)->UseRealTime();

constexpr std::size_t kHostileBytes = std::size_t{300} * 1024;

void AHostileSeatName(benchmark::State& state) {
    const std::string names[] = {"a" + repeated("\u0301", kHostileBytes), repeated("\xFF", kHostileBytes),
                                 repeated("\u202E狼\u2066\n", kHostileBytes)};
    showName(state, names[state.range()]);
}
BENCHMARK(AHostileSeatName)
    ->ArgName("marks, bad bytes, lines")
    ->DenseRange(0, 2)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace moonharbor::bench
