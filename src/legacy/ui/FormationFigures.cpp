/*
 * Turns requests for a slot's hero into animated figures, with one file loading at a time. Keys
 * wait in queue_ until a frame event runs loadNext, which asks heroAt_ who holds the slot and
 * starts the loader; the answer arrives in onLoaded, which swaps the old figure for the new one.
 * While loading_ is set, no other load begins. removeFigure unloads a hero's file only when no
 * other figure or load needs it.
 */
#include "legacy/ui/FormationFigures.h"

#include <algorithm>

#include "core/utils/Decorations.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/SpriteNode.h"
#include "legacy/display/HeroFigure.h"
#include "legacy/hero/StandByBoneRes.h"

namespace moonharbor::legacy {
namespace {

constexpr float kFigureScale = 0.7f;
constexpr float kFigureLift = 30;

// Frames missing from the cache are passed over and leave that bone's display as it was, so
// addFigure adds the hero's sprite frames before calling this.
void dressAsEnemy(engine::ArmatureNode& figure, const std::string& hero) {
    for (const auto& [bone, frames] : StandByBoneRes::BoneRes(hero)) {
        for (int index = 0; index < std::ssize(frames); ++index) {
            if (const auto* frame = engine::SpriteFrameCache::getInstance().find(frames[index])) {
                figure.setBoneDisplay(bone, index, std::make_shared<engine::SpriteNode>(*frame));
            }
        }
    }
}

}  // namespace

void FormationFigures::start() {
    screen_.addArmatureFrame("res/common/effect/FightHero.json");
    screen_.openTimer();
    screen_.addEventListener(
        Event::Frame, [this] { loadNext(); }, &screen_);

    // The loader outlives the screen by the load under way.
    loader_->addEventListener(AsyncLoader::Load, [this, screen = Weak(&screen_),
                                                  &loader = *loader_](const AsyncLoader::LoadRecord& record) {
        screen.lock() ? onLoaded(record.loaded) : loader.removeAllArmatureFileInfo();
    });
}

void FormationFigures::stop(int key) {
    // During the key's own load the old figure stays up, and onLoaded removes it.
    if (!loading_ || loading_->key != key) removeFigure(key);
}

const engine::ArmatureNode* FormationFigures::figure(int key) const {
    return figures_.contains(key) ? figures_.at(key).get() : nullptr;
}

Control& FormationFigures::slot(int key) const {
    // Key 12 gives "enemy.hero2", since 12 % 10 is 2; key 3 gives "fighter.hero3".
    return screen_.child((isOwn(key) ? "fighter.hero" : "enemy.hero") + std::to_string(key % kEnemyKeys));
}

void FormationFigures::showSign(int key, bool shown) {
    slot(key).child<DisplayObject>(isOwn(key) ? "xhr" : "xhr2").setVisible(shown);
}

void FormationFigures::loadNext() {
    if (loading_ || queue_.empty()) return;
    // The lowest key goes first. The hero is looked up only now, so a change made while the key
    // waited is taken into account.
    const int key = queue_.extract(queue_.begin()).value();
    const std::string hero = heroAt_(key);
    const std::string file = HeroFigure::fileOf(hero);
    if (hero.empty() || !engine::Files::getInstance().exists(file)) return removeFigure(key);

    showSign(key, true);
    if (isOwn(key)) playArrival(key);
    loading_ = {key, hero};
    loader_->addArmatureFileInfo(file);
    loader_->start();
}

void FormationFigures::playArrival(int key) {
    if (ArmaturePtr& effect = arrivals_[key]) {
        effect->play("Animation");
    } else {
        effect = Common::setBtnAnimation(slot(key).node(), "FightHero", "Animation", {-5, 0});
    }
}

void FormationFigures::onLoaded(bool loaded) {
    if (!loading_) return;
    const auto [key, hero] = *loading_;
    // Has to come before the reset: while loading_ is set, unloadIfUnused keeps the file that has
    // just arrived, even if the old figure showed the same hero.
    removeFigure(key);
    loading_.reset();
    showSign(key, false);
    if (loaded && heroAt_(key) == hero) addFigure(key, hero);
}

void FormationFigures::addFigure(int key, const std::string& hero) {
    screen_.addSpriteFrames(HeroFigure::skinOf(hero));
    const auto figure = figures_[key] = std::make_shared<engine::ArmatureNode>(hero);
    if (!isOwn(key)) dressAsEnemy(*figure, hero);
    figure->setScale({isOwn(key) ? -kFigureScale : kFigureScale, kFigureScale});
    figure->play(HeroFigure::kStand, {.transition = 0, .loop = false});
    // The handler belongs to the node, so it captures a plain reference; a shared pointer would
    // make the node own itself.
    figure->setMovementHandler([&node = *figure](engine::MovementEvent) {
        node.play(HeroFigure::kStand, {.transition = 0, .loop = true});
    });

    // From the cell's place of rest: a drag may have it elsewhere just now.
    auto& cell = slot(key).child<DisplayObject>("itembg");
    figure->setPosition({cell.getContentSize().width / 2, cell.getPositionY() + kFigureLift});
    cell.node().addChild(figure);
    cell.touchEnabled = cell.touchParent = true;
}

void FormationFigures::removeFigure(int key) {
    // Out of the map first, or the search in unloadIfUnused would find this very figure and keep
    // the file.
    if (const auto removed = figures_.extract(key)) {
        removed.mapped()->removeFromParent();
        unloadIfUnused(removed.mapped()->getData().name);
    }
}

void FormationFigures::unloadIfUnused(const std::string& hero) {
    const bool shown = std::ranges::any_of(
        figures_, [&](const auto& entry) { return entry.second->getData().name == hero; });
    const bool awaited = loading_ && loading_->hero == hero;
    if (!shown && !awaited) loader_->removeArmatureFileInfo(HeroFigure::fileOf(hero));
}

}  // namespace moonharbor::legacy
