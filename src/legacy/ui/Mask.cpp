/*
 * Feeds a queue of lines to one StoryTalkUI, which is made for the first line and reused for the
 * rest. setStoryTalkList stores the queue and shows its first line. Each touch that ends then goes
 * through doNextTalk, which either completes the current line or lets doTalk take the next one.
 * Once the queue is empty, endTalk sets the fight running and removes the mask.
 */
#include "legacy/ui/Mask.h"

#include "core/base/Stage.h"
#include "engine/scene/ColorNode.h"
#include "legacy/ports/Fight.h"

namespace moonharbor::legacy {
namespace {

/// Does nothing outside a fight.
void setFightRunning(bool running) {
    Scene& scene = Stage::getInstance().currentScene();
    if (auto* countdown = dynamic_cast<FightCountdown*>(&scene.getUI())) {
        running ? countdown->startCD() : countdown->stopCD();
    }
    if (auto* fight = dynamic_cast<FightScene*>(&scene)) {
        fight->changeAiState(running ? Ai::AI_STATE_HIT : Ai::AI_STATE_NONE);
    }
}

}  // namespace

Mask::Mask() : Control(std::string("Mask"), std::make_shared<engine::Node>()) {
    // A node of its own, or the dialogue would inherit its opacity.
    const Size window = Stage::getInstance().winSize();
    node().addChild(std::make_shared<engine::ColorNode>(Color{0, 0, 0, 122}, window));
    node().setContentSize(window);
    touchParent = touchChildren = false;
}

void Mask::setStoryTalk(Talk talk) {
    if (!talkUI_) addChild(talkUI_ = make<StoryTalkUI>());
    talkUI_->setStoryTalk(std::move(talk.desc), std::move(talk.iconName), talk.dir, talk.scale);
}

void Mask::setStoryTalkList(const std::vector<Talk>& list, bool isContinueFight) {
    if (!isContinueFight) setFightRunning(false);
    list_.emplace(list.begin(), list.end());
    doNextTalk();
    if (talkUI_) talkUI_->setScale(Stage::getInstance().uiScale());
}

void Mask::doNextTalk() {
    // A missing list is not the same as an empty one: an empty one goes on to doTalk, which closes
    // the mask.
    if (!list_) return;
    talkUI_ && talkUI_->hasTalking() ? talkUI_->showTalkDirect() : doTalk();
}

void Mask::doTalk() {
    // A conversation given without lines ends here too, without showing one.
    if (!list_ || list_->empty()) return endTalk();
    // Moved out first, because pop_front destroys the element.
    Talk next = std::move(list_->front());
    list_->pop_front();
    setStoryTalk(std::move(next));
}

void Mask::endTalk() {
    setFightRunning(true);
    removeFromParent();
}

void Mask::addStage() {
    setWinCenter();
}

bool Mask::touch(TouchRecord& record) {
    if (record.etype == Event::Touch_ended) doNextTalk();
    return false;
}

}  // namespace moonharbor::legacy
