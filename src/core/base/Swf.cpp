/*
 * Plays an armature by hand: the engine's movie stays paused, and each frame event moves its time
 * on by the frame's delay. preFrame_ holds the last frame number announced, so frames skipped by a
 * long delay are still raised one by one. Playback begins with play(), as a new movie is not
 * running.
 */
#include "core/base/Swf.h"

#include "engine/base/Log.h"
#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor {

Swf::Swf(std::string movieName, const std::string& fileUrl)
    : Control(std::move(movieName), std::make_shared<engine::Node>()),
      movie_(std::make_shared<engine::ArmatureNode>(engine::ArmatureData::load(fileUrl).back())) {
    node().setContentSize(movie_->getContentSize());
    movie_->setAnchorPoint({0.5f, 0.5f});
    movie_->setPosition(node().getContentRect().center());
    node().addChild(movie_);

    // The movie never advances by itself; onFrameEvent winds it on.
    movie_->playWithIndex(0, {.loop = false});
    movie_->pause();
    rptEnd_ = getFrameCount() - 1;
    trace("--swf frameCount:{} {}", name, getFrameCount());
    trace("--swf _rptEnd:{} {}", name, rptEnd_);
}

void Swf::init() {
    touchEnabled = false;
    openTimer();
    addEventListener(Event::Frame, &Swf::onFrameEvent, this);
}

// preFrame_ ends one short of the frame reached, so gotoFrame(5) followed by play() raises
// "playFrame" for 5 first.
void Swf::gotoFrame(int frame) {
    stop();
    movie_->gotoAndPause(frame);
    preFrame_ = getCurrentFrame() - 1;
}

int Swf::getCurrentFrame() const {
    return movie_->getCurrentFrame();
}

int Swf::getFrameCount() const {
    return movie_->getTotalFrames();
}

void Swf::setRepeat(bool isRepeat, int repeatBegin, int repeatEnd) {
    repeat_ = isRepeat;
    // The repeat flag is taken even when the range is refused. With 10 frames, 0 to 9 is accepted
    // and 0 to 10 is not.
    if (0 <= repeatBegin && repeatBegin < repeatEnd && repeatEnd < getFrameCount()) {
        rptBegin_ = repeatBegin;
        rptEnd_ = repeatEnd;
    }
}

void Swf::setFlipX(bool flipped) {
    movie_->setScale({flipped ? -1.f : 1.f, 1});
}

void Swf::onFrameEvent(const FrameRecord& record) {
    // A listener may stop, move or clear the movie.
    while (running_ && alive() && preFrame_ < getCurrentFrame())
        dispatchEvent(Event::PlayFrame, {++preFrame_});
    if (!running_ || !alive()) return;

    if (getCurrentFrame() >= rptEnd_ - 1) {
        if (!repeat_) {
            // Stopping comes before the event, so a listener that starts the movie again is not
            // overruled.
            stop();
            return dispatchEvent(Event::PlayEnd, {getCurrentFrame()});
        }
        gotoFrame(rptBegin_);
        // gotoFrame has stopped the movie, so it must be set running again.
        play();
    }
    movie_->setTime(movie_->getTime() + record.delay);
}

}  // namespace moonharbor
