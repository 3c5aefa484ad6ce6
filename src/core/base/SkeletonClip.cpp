/*
 * Plays an armature and reports its progress through a scheduled callback that runs while the
 * event listener is open. Each run raises the frame event, then checks for the end and either
 * rewinds a loop or falls silent until another animation is set.
 */
#include "core/base/SkeletonClip.h"

#include <cmath>

#include "engine/io/Files.h"

namespace moonharbor {

using engine::Scheduler;

namespace {

engine::NodePtr loadArmature(const std::string& dataFile, std::optional<std::string> atlasFile) {
    // For "hero.json" this gives "hero.atlas". A sheet passed by the caller wins over it.
    const std::string beside = dataFile.substr(0, dataFile.rfind('.')) + ".atlas";
    if (!atlasFile && engine::Files::getInstance().exists(beside)) atlasFile = beside;
    return std::make_shared<engine::ArmatureNode>(
        engine::ArmatureData::load(dataFile, std::move(atlasFile)).back());
}

}  // namespace

SkeletonClip::SkeletonClip(std::string clipName, const std::string& dataFile,
                           std::optional<std::string> atlasFile)
    : Control(std::move(clipName), loadArmature(dataFile, std::move(atlasFile))) {
    node().setAnchorPoint(armature().getData().originAnchor());
}

SkeletonClip::~SkeletonClip() {
    closeEventListener();
}

void SkeletonClip::setAnimation(const std::string& animation, bool loop) {
    armature().play(animation, {.loop = loop});
    frame_ = 0;
    loop_ = loop;
    playEnd_ = false;
    ++plays_;
}

void SkeletonClip::openEventListener() {
    if (!timerId_)
        timerId_ = Scheduler::getInstance().schedule(weakly(this, [this](double) { onFrameEvent(); }));
}

void SkeletonClip::closeEventListener() {
    // The scheduler may already be gone when a clip is destroyed. Emptying the id first makes a
    // second call harmless.
    Scheduler* scheduler = Scheduler::findInstance();
    if (const auto id = std::exchange(timerId_, std::nullopt); id && scheduler) scheduler->unschedule(*id);
}

void SkeletonClip::clear() {
    closeEventListener();
    Control::clear();
}

void SkeletonClip::onFrameEvent() {
    if (!getStates()) return;
    // Cuts the time to hundredths. The small addition offsets rounding: 0.29 * 100 comes out just
    // below 29 and would otherwise be cut to 0.28.
    const double time = std::floor(armature().getTime() * 100 + 1e-6) / 100;
    const PlayRecord record{frame_, time};
    if (std::exchange(lastTime_, time) != time) ++frame_;
    if (playEnd_) return;

    dispatchEvent(Event::PlayFrame, record);
    // A listener may have cleared the clip during the frame event.
    if (!alive() || !isComplete()) return;
    const unsigned play = plays_;
    dispatchEvent(Event::PlayEnd, record);
    // A listener that set a new animation has changed the count, and rewinding or ending here
    // would spoil that new play.
    if (play != plays_) return;
    if (loop_) {
        armature().setTime(0);
        frame_ = 0;
    } else {
        playEnd_ = true;
    }
}

}  // namespace moonharbor
