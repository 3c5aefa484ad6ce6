/*
 * Builds effects out of engine actions and starts them on the nodes it is given. The timed ones
 * hand their steps to runChain, which puts the wait before them and the end call after them;
 * play_countdown starts one a_countdown for each picture, with growing waits. The opacity
 * functions walk a tree with forEachNode: two set the value at once, and setUIFade starts a fade.
 */
#include "core/utils/ActionEffects.h"

#include <cmath>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/action/Action.h"
#include "engine/action/Actions.h"
#include "engine/base/Contract.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor {

using namespace engine::actions;
using engine::ActionPtr;
using engine::Node;
using engine::SpriteFrame;

namespace {

void forEachNode(Node& root, const std::function<void(Node&)>& visit) {
    visit(root);
    for (const auto& child : root.getChildren()) {
        forEachNode(*child, visit);
    }
}

// Compares the exact type: only a plain Node is a container, and an object of a derived class
// counts as drawing.
bool drawsSomething(const Node& node) {
    return typeid(node) != typeid(Node);
}

void setBrightness(Node& node, float factor) {
    Shader::Effect effect;
    if (factor != 1) effect = {.kind = Shader::Effect::Kind::Brightness, .brightness = factor};
    Shader::setCascadeShader(node, effect);
}

}  // namespace

void a_play(engine::SpriteNode& obj, const FrameGrid& config, bool loop, double beginSec, double wait,
            EndCall done) {
    const auto texture = engine::TextureCache::getInstance().addImage(config.res);
    if (!texture) fail("missing picture: " + config.res);
    require(config.time > 0 && beginSec <= config.time, "beginSec exceeds the frame time");

    std::vector<SpriteFrame> frames;
    const auto [width, height] = config.frame;
    for (int index = static_cast<int>(beginSec / config.time); index < config.across * config.row; ++index) {
        // With row = 4, index 7 gives i = 1 and j = 3, a part three widths in and one height down.
        const auto [i, j] = std::div(index, config.row);
        frames.push_back(SpriteFrame::part(
            texture, {static_cast<float>(j) * width, static_cast<float>(i) * height, width, height}));
    }
    const auto animation = animate(std::move(frames), config.time);
    if (loop) {
        // The loop has no end, so it is started from the chain's last call, and done is not used.
        runChain(obj, wait, {}, [&obj, animation] { obj.runAction(repeatForever(animation)); });
    } else {
        runChain(obj, wait, {animation, removeSelf()}, std::move(done));
    }
}

void a_countdown(Actor obj, double wait, float scale, EndCall done) {
    // At scale 1 this takes 0.5 s to swell and 0.5 s to fade, the second by which play_countdown
    // spaces its pictures. A larger scale takes longer.
    runChain(obj, wait,
             {show(), scaleTo(0.5 * scale, 1.5f * scale), spawn(scaleTo(0.5 * scale, scale), fadeOut(0.5))},
             std::move(done));
}

void play_countdown(Actor parent, const CountdownPictures& config, int beginSec, double wait,
                    const EndCall& done) {
    if (beginSec <= 1 || beginSec > config.count) return;
    // With count = 5 and beginSec = 3, pictures 3, 4 and 5 start at wait, wait + 1 and wait + 2.
    for (int i = config.count - beginSec + 1; i <= config.count; ++i, ++wait) {
        const auto file = fmt::format("{}/{}.png", config.path, i);
        const auto digit = engine::SpriteNode::fromFile(file);
        if (!digit) fail("missing picture: " + file);
        digit->setPosition(config.position);
        digit->setVisible(false);
        parent->addChild(digit);
        a_countdown(*digit, wait, config.scale, i == config.count ? done : EndCall{});
    }
}

void a_scale_seq(const std::vector<engine::NodePtr>& nodes, float scale, double t, EndCall done) {
    // With t = 0.2 and three nodes the pops start at 0.25, 0.5 and 0.75 s; done follows at 1 s,
    // 0.05 s after the last pop ends.
    const double tick = t + 0.05;
    double wait = tick;
    for (const auto& node : nodes) {
        runChain(*node, wait, {show(), easeBounceOut(scaleTo(t, scale))});
        wait += tick;
    }
    if (!done) return;
    if (nodes.empty()) {
        engine::Scheduler::getInstance().scheduleOnce(std::move(done), wait);
    } else {
        runChain(*nodes.back(), wait, {}, std::move(done));
    }
}

void a_num_rolling(Label& obj, int target, int from, EndCall after) {
    obj.setVisible(true);
    obj.setString(std::min(from, target));
    if (from >= target) return after ? after() : void();

    constexpr double kSecondsPerStep = 0.001;
    // The value comes from the time elapsed, not from a count of frames, so a slow frame loses
    // nothing: from 100, it shows 150 after 0.05 s.
    const engine::Action::Seek showValueAt = weakly(
        &obj, [&obj, from](double seconds) { obj.setString(from + std::lround(seconds / kSecondsPerStep)); });
    const auto counting =
        std::make_shared<engine::Action>((target - from) * kSecondsPerStep, [showValueAt](engine::Playback&) {
            return showValueAt;  // NOLINT(performance-no-automatic-move): every start takes a copy of its own
        });
    runChain(obj, 0, {counting}, std::move(after));
}

void showScaleEffect(Actor target) {
    // A press during the pulse would otherwise take the shifted position for home.
    if (target->numberOfRunningActions() > 0) return;
    constexpr float kPeak = 1.2f;
    const Vec2 home = target->getPosition();

    // With the anchor at the corner the node grows to one side. Half the growth is taken back,
    // (10, 5) for a size of 100 by 50, and the move home runs while the scale falls to 1.
    if (target->getAnchorPoint() == Vec2{}) {
        const Size size = target->getContentSize();
        target->setScale(kPeak);
        target->setPosition(home - Vec2{size.width, size.height} * ((kPeak - 1) / 2));
        target->runAction(sequence(delay(0.1), moveTo(0.1, home)));
    }
    std::vector<ActionPtr> flash;
    // Four steps of 0.05 s fill the 0.2 s of the scaling, and the last one ends the brightness
    // effect.
    for (const float factor : {1.3f, 1.6f, 1.3f, 1.f}) {
        flash.push_back(sequence(delay(0.05), call([target, factor] { setBrightness(*target, factor); })));
    }
    runChain(target, 0, {spawn(sequence(scaleTo(0.1, kPeak), scaleTo(0.1, 1.f)), sequence(std::move(flash)))},
             [target] { target->setExitHandler({}); });

    // Puts the node back as it was if it leaves in mid-pulse; the end of the chain above clears
    // this handler.
    target->setExitHandler([target, home] {
        target->stopAllActions();
        target->setScale(1);
        target->setPosition(home);
        setBrightness(*target, 1);
    });
}

void setUiOpacity(Actor obj, std::uint8_t opacity) {
    forEachNode(*obj, [&](Node& node) {
        if (drawsSomething(node)) node.setOpacity(opacity);
    });
}

void setUIFade(Actor ui, const ActionPtr& fade, const EndCall& after) {
    forEachNode(*ui, [&](Node& node) {
        // Each node runs a chain of its own, so a caller that waits for the whole tree has to
        // count the calls of after.
        if (drawsSomething(node)) runChain(node, 0, {fade}, after);
    });
}

void setUIOpacityAll(Actor obj, std::uint8_t opacity) {
    forEachNode(*obj, [&](Node& node) { node.setOpacity(opacity); });
}

}  // namespace moonharbor
