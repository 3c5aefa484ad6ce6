#include "core/utils/Decorations.h"

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/ui/RichText2.h"
#include "core/utils/Numbers.h"
#include "engine/action/Actions.h"
#include "engine/scene/ColorNode.h"
#include "engine/scene/SpriteNode.h"
#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor::Common {

using namespace engine::actions;

engine::NodePtr getRotateFlower() {
    const auto flower = engine::SpriteNode::fromFile("res/common/flower.png");
    require(flower != nullptr, "missing picture: res/common/flower.png");
    flower->runAction(repeatForever(rotateBy(2, 360)));
    return flower;
}

void addAttrTips(std::string_view attribute, int value, Control* control, Vec2 position) {
    const auto& stage = Stage::getInstance();
    const auto tip = make<Label>(labelSkin("attrTips", fmt::format("{}+{}", attribute, value), 28));
    tip->setAnchorPoint(0.5f, 0.5f);
    tip->setPosition(control ? position : Vec2{(stage.width() - 24) / 2, (stage.height() - 12) / 1.5f});
    tip->setColor({176, 231, 27});
    tip->runAction(sequence(easeSineOut(scaleTo(0.2, 1.1f)), easeSineOut(scaleTo(0.05, 1.f)),
                            spawn(easeSineOut(moveBy(0.5, {0, 100})), fadeOut(1.2)), removeSelf()));
    (control ? *control : stage.currentScene()).node().addChild(tip->sharedNode());
}

void addNumAction(Label& label, std::int64_t maximum, const std::string& prefix, const std::string& suffix) {
    const auto count = [=, &label, number = std::int64_t{0}, step = 0]() mutable {
        number += ++step;
        label.setString(fmt::format("{}{}{}", prefix, std::min(number, maximum), suffix));
        if (number > maximum) label.stopAllActions();
    };
    label.stopAllActions();
    label.runAction(repeatForever(sequence(delay(0.05), call(weakly(&label, count)))));
}

engine::NodePtr getDrawBoxNode(Rect box, Color color) {
    constexpr float kLine = 2;
    auto outline = std::make_shared<engine::Node>();
    outline->setPosition(box.origin());
    outline->setContentSize(box.size());
    for (const Rect edge : {Rect{0, 0, box.width, kLine}, Rect{0, box.height - kLine, box.width, kLine},
                            Rect{0, 0, kLine, box.height}, Rect{box.width - kLine, 0, kLine, box.height}}) {
        const auto line = std::make_shared<engine::ColorNode>(color, edge.size());
        line->setPosition(edge.origin());
        outline->addChild(line);
    }
    return outline;
}

engine::ActionPtr createAnimation(const std::string& baseName, double speed, int first, int last) {
    std::vector<engine::SpriteFrame> frames;
    for (int number = first; number <= last; ++number) {
        frames.push_back(frameNamed(baseName + numberToString(number, 4)));
    }
    return animate(std::move(frames), 0.04167 * speed);
}

Sprite* addBg(Control& control, const std::string& picture) {
    const auto background = Sprite::create("bg_" + picture, picture);
    if (!background) return nullptr;
    background->touchEnabled = false;
    return &control.addChild(background, -1);
}

std::shared_ptr<engine::ArmatureNode> setBtnAnimation(engine::Node& node, const std::string& armatureName,
                                                      const std::string& animationName, Vec2 offset) {
    auto armature = std::make_shared<engine::ArmatureNode>(armatureName);
    armature->play(animationName);
    armature->setAnchorPoint({0.5f, 0.5f});
    armature->setPosition(node.getContentRect().center() + offset);
    node.addChild(armature);
    return armature;
}

RichText2& createRichText(Label& label, float size, Color color) {
    require(label.getParent() != nullptr, "createRichText: the label has no parent");
    const Size box = label.getContentSize();
    auto& text = label.getParent()->addChild(make<RichText2>());
    text.setFontSize(size);
    text.setShadow(false);
    text.setFontColor(color);
    text.setTextWidth(box.width);
    text.setPosition(label.getPosition() + Vec2{0, box.height});
    label.removeFromParent();
    return text;
}

}  // namespace moonharbor::Common
