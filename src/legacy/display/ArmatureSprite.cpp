/*
 * Creates skeleton effects and plays, marks and removes them. The addArmature family ends in one
 * method: it loads the file into a resource pool, builds the sprite from the armature cache,
 * places it and hooks up the completion callback. Starting a movement goes through chnAction(), at
 * creation as well as later. The two getFrameActions methods are separate from this: they return a
 * plain sprite node that runs through numbered pictures. Removal uses shared_from_this(), so a
 * sprite must be owned by a shared_ptr, as create() provides.
 */
#include "legacy/display/ArmatureSprite.h"

#include <algorithm>

#include <fmt/printf.h>

#include "core/base/Shader.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteNode.h"
#include "engine/skeleton/ArmatureCache.h"
#include "legacy/managers/LoadManager.h"
#include "platform/Config.h"

namespace moonharbor::legacy {

using engine::SpriteFrame;

namespace {

constexpr const char* kStandByFolder = "image/armature/ui/cardui/";
constexpr const char* kStandByEffect = "ckdg-tx-01";
constexpr float kGlowStrength = 2;
constexpr Color kGlowColor{255, 216, 0};

std::string effectFile(const std::string& prePath, const std::string& name) {
    // The folder and the file share the name: "fx/" and "hit" give "fx/hit/hit.json".
    return fmt::format("{0}{1}/{1}.json", prePath, name);
}

engine::NodePtr playThereAndBack(int totalFrame, const std::string& url, double rate, bool restore,
                                 SpriteFrame (*find)(const std::string&)) {
    using namespace engine::actions;

    const auto sprite = std::make_shared<engine::SpriteNode>();
    // With no frames there is nothing to animate, but callers still get a node that they can add.
    if (totalFrame < 1) return sprite;

    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= totalFrame; ++number) {
        // `url` is a printf pattern filled with numbers from 1: "a%02d.png" asks for a01.png
        // first.
        frames.push_back(find(fmt::sprintf(url, number)));
    }
    // The way back repeats the last frame: three frames run 1, 2, 3, 3, 2, 1.
    std::vector steps{animate(frames, rate), animate({frames.rbegin(), frames.rend()}, rate)};
    // Clears the picture at the end. The sprite is captured by reference because it runs this
    // action itself; a shared_ptr here could keep it alive through its own action.
    if (restore) steps.push_back(call([&shown = *sprite] { shown.setSpriteFrame({}); }));
    sprite->runAction(sequence(std::move(steps)));
    return sprite;
}

}  // namespace

ArmatureSpritePtr ArmatureSprite::create(const std::string& modelName, std::optional<MovementId> startTarget,
                                         int startDuration, int loopTimes) {
    // Looks only in the cache, so the armature's file must have been loaded before; otherwise the
    // result is null.
    const auto data = engine::ArmatureCache::getInstance().find(modelName);
    if (!data) {
        trace("骨骼动画资源错误：{}", modelName);
        return nullptr;
    }
    auto sprite = std::make_shared<ArmatureSprite>(data);
    // Without a start target no movement is started here, and duration and loop count have no
    // effect.
    if (startTarget) sprite->chnAction(*startTarget, startDuration, loopTimes);
    return sprite;
}

ArmatureSpritePtr ArmatureSprite::addArmature(std::string path, std::string name, const std::string& winName,
                                              const EffectPlacement& placement) {
    const auto& files = engine::Files::getInstance();
    // In debug mode a missing file is logged and another effect is shown in its place. Name and
    // path have to change together, since create() looks up the name.
    if (Config::getInstance().Debug && !files.exists(path)) {
        trace("特效文件缺失：{}", path);
        name = kStandByEffect;
        path = effectFile(kStandByFolder, name);
    }
    // A missing file is not fatal yet: create() still succeeds if the armature is in the cache
    // already.
    if (files.exists(path))
        LoadManager::getInstance().loadArmatureFileInfo(path, placement.loadType, winName);

    auto sprite = create(name, placement.startTarget, placement.startDuration, placement.times);
    if (!sprite) return nullptr;
    sprite->setPosition(placement.position);
    sprite->setLocalZOrder(placement.depth);
    // The parent is optional. Without one the returned pointer is what keeps the sprite alive, so
    // the caller must hold it.
    if (placement.parent) placement.parent->addChild(sprite, placement.depth);
    sprite->onPlayComplete(placement.complete);
    return sprite;
}

ArmatureSpritePtr ArmatureSprite::addArmatureEx(const std::string& prePath, const std::string& name,
                                                const std::string& winName,
                                                const EffectPlacement& placement) {
    return addArmature(effectFile(prePath, name), name, winName, placement);
}

ArmatureSpritePtr ArmatureSprite::addArmatureOnce(const std::string& prePath, const std::string& name,
                                                  const std::string& winName, EffectPlacement placement) {
    // Zero reaches chnAction() as "do not loop". A negative number would leave the choice to the
    // default of PlayOptions.
    placement.times = 0;
    return addArmatureEx(prePath, name, winName, placement);
}

ArmatureSpritePtr ArmatureSprite::addArmatureScene(const std::string& prePath, const std::string& name,
                                                   const std::string& sceneName, EffectPlacement placement) {
    // Overrides the caller's pool, and `sceneName` takes the place of the window name as the owner
    // passed to the loader.
    placement.loadType = ResourcePools::SCENE;
    return addArmatureEx(prePath, name, sceneName, placement);
}

engine::NodePtr ArmatureSprite::getFrameActionsForFile(int totalFrame, const std::string& url, double rate,
                                                       bool loop) {
    // `loop` does not repeat the run: it arrives as `restore` and empties the sprite after the way
    // back. Each number is a picture file of its own, and a missing one is reported through
    // fail().
    return playThereAndBack(totalFrame, url, rate, loop, [](const std::string& file) {
        const auto texture = engine::TextureCache::getInstance().addImage(file);
        if (!texture) fail("missing picture: " + file);
        return SpriteFrame::whole(texture);
    });
}

engine::NodePtr ArmatureSprite::getFrameActionsForFrame(int totalFrame, const std::string& url, double rate,
                                                        bool loop) {
    // Same run, but the names are those of frames in the sprite frame cache, so their sheet has to
    // be loaded first.
    return playThereAndBack(totalFrame, url, rate, loop, [](const std::string& name) {
        return engine::SpriteFrameCache::getInstance().get(name);
    });
}

void ArmatureSprite::chnAction(const MovementId& target, int duration, int loop) {
    engine::PlayOptions options;
    // Negative numbers mean "not given" and keep the defaults of PlayOptions. Zero is a real
    // value: no transition, or no looping. A loop count above zero only switches looping on, so 1
    // and 5 do the same.
    if (duration >= 0) options.transition = duration;
    if (loop >= 0) options.loop = loop > 0;
    if (const int* index = std::get_if<int>(&target)) {
        playWithIndex(*index, options);
    } else {
        play(std::get<std::string>(target), options);
    }
}

void ArmatureSprite::gotoAndPlay(int frame) {
    gotoAndPause(frame);
    resume();
}

void ArmatureSprite::onPlayComplete(std::function<void(ArmatureSprite&)> callback) {
    // An empty callback changes nothing, so it cannot be used to take an earlier handler away.
    if (!callback) return;
    setMovementHandler([this, callback = std::move(callback)](engine::MovementEvent) { callback(*this); });
}

void ArmatureSprite::setOffset(float px, float py) {
    const Size size = getContentSize();
    // Converts pixels into the anchor's fractions: (50, 50) in a sprite of 200 x 100 gives (0.25,
    // 0.5). A sprite without an area keeps its anchor, as the division would have no meaning.
    if (size.width > 0 && size.height > 0) setAnchorPoint({px / size.width, py / size.height});
}

void ArmatureSprite::addGrow() {
    const Size size = getContentSize();
    // The outline's reach is a fraction of the longer side: 200 x 100 gives 2 / 200 = 0.01. The 1
    // in the list prevents a division by zero for an empty sprite.
    const float reach = kGlowStrength / std::max({size.width, size.height, 1.f});
    Shader::setArmatureShader(*this, Shader::Outline(0, reach, kGlowColor));
}

void ArmatureSprite::removeGrow() {
    Shader::setArmatureShader(*this);
}

void ArmatureSprite::removeNextFrame(std::function<void()> callback) {
    engine::Scheduler::getInstance().scheduleOnce(
        [held = shared_from_this(), callback = std::move(callback)] {
            // If something else has detached the sprite by then, the callback is skipped as well.
            if (!held->getParent()) return;
            held->removeFromParent();
            if (callback) callback();
        });
}

void ArmatureSprite::removeArmature() {
    // The parent may hold the last reference, and `json` is still read after the sprite has left
    // it, so the sprite must be kept alive to the end.
    const auto held = shared_from_this();
    removeFromParent();
    // The sprite leaves the scene before its armature data is released. With an empty `json` there
    // is no file to name, and the data stays loaded.
    if (!json.empty()) LoadManager::getInstance().removeArmature(json);
}

}  // namespace moonharbor::legacy
