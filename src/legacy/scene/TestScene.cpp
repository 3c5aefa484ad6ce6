/*
 * Builds a scene around one looping animation that touches move about, and makes stills of it on
 * request. init3 must run first, because the ghost methods use effect_ without a check. afterimage
 * puts a clone into a picture of a given size; fxGhost2 asks for one as large as the window and
 * leaves adding it to the caller, while fxGhost3 fits it to the animation and adds it itself.
 */
#include "legacy/scene/TestScene.h"

#include "core/base/LayerColor.h"
#include "core/base/Sprite.h"
#include "core/base/Stage.h"
#include "core/utils/Widgets.h"
#include "engine/base/Log.h"
#include "engine/scene/CachedNode.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::legacy {
namespace {

constexpr const char* kArmature = "Sparring";
constexpr const char* kArmatureFile = "res/Sparring.json";
constexpr const char* kHeroIcon = "res/hero/bicon/Stella.png";

}  // namespace

void TestScene::init3() {
    addChild(make<LayerColor>("black", Color{0, 0, 0, 255}, Stage::getInstance().winSize()));
    addChild(Sprite::create("map", "res/map/bg004.jpg"));

    addArmatureFrame(kArmatureFile);
    effect_ = std::make_shared<engine::ArmatureNode>(kArmature);
    effect_->setAnchorPoint({0.5f, 0.5f});
    effect_->setPosition({300, 200});
    addTexture(kHeroIcon);
    effect_->setBoneDisplay("Layer1", 0, engine::SpriteNode::fromFile(kHeroIcon));
    effect_->play("hover", {.loop = true});
    node().addChild(effect_);

    addEventListener(Event::TouchEvent, &TestScene::onClick, this);
}

void TestScene::init2() {
    Sprite& sprite = addChild(Sprite::create("test", "res/tou_676.png"));
    sprite.setPosition(100, 100);
    sprite.shader(Shader::SHADER_TYPE_BLINK);
}

engine::ArmatureNode& TestScene::fxGhost() {
    // The reference returned below is good only until the next call, which drops this copy.
    if (copy_) copy_->removeFromParent();
    copy_ = std::make_shared<engine::ArmatureNode>(kArmature);
    copy_->play("击倒A", {.loop = false});
    copy_->gotoAndPause(1);
    // Only x follows the animation: from (300, 200) the copy stands at (500, 200), and its y stays
    // 200 wherever the animation has been moved.
    copy_->setPosition({effect_->getPosition().x + 200, 200});
    copy_->setOpacity(200);
    node().addChild(copy_);
    return *copy_;
}

ControlPtr TestScene::fxGhost2() {
    const Rect box = effect_->getBoundingBox();
    const Vec2 position = effect_->getPosition();
    trace("box: {} {} {} {} position: {} {}", box.x, box.y, box.width, box.height, position.x, position.y);

    removeChildByName("ghost");
    const Size window = Stage::getInstance().winSize();
    ControlPtr ghost = Common::createControl("ghost", window.width, window.height);
    ghost->node().addChild(afterimage(window));
    return ghost;
}

void TestScene::fxGhost3() {
    const Rect box = effect_->getBoundingBox();
    const engine::NodePtr picture = afterimage(box.size());
    // Undoes the shift made in afterimage, so that the still lies exactly over the animation.
    picture->setPosition(box.origin());
    node().addChild(picture);
}

engine::NodePtr TestScene::afterimage(Size size) const {
    const engine::NodePtr still = effect_->clone();
    // Shifts the clone so that its box starts at the picture's (0, 0): with the position (300,
    // 200) and a box starting at (250, 150), it goes to (50, 50).
    still->setPosition(effect_->getPosition() - effect_->getBoundingBox().origin());
    const auto picture = std::make_shared<engine::CachedNode>(size);
    picture->addChild(still);
    return picture;
}

}  // namespace moonharbor::legacy
