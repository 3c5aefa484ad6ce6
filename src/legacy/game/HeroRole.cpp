/*
 * Gives a role a hero's armature as its body, scaled down and mirrored to match where the role
 * faces. Role::render calls drawBody only when the action or the direction has changed.
 */
#include "legacy/game/HeroRole.h"

#include "legacy/display/HeroFigure.h"

namespace moonharbor::legacy {
namespace {

constexpr float kBodyScale = 0.45f;
constexpr double kWalkingSpeed = 240;

}  // namespace

HeroRole::HeroRole(const std::string& hero) : Role(hero) {
    addArmatureFrame(HeroFigure::fileOf(hero));
    body_ = std::make_shared<engine::ArmatureNode>(hero);
    node().addChild(body_);
    // Role::go refuses a path of more than one cell while speed is 0.
    speed = kWalkingSpeed;
}

void HeroRole::drawBody() {
    // Before the first setDirection both comparisons are false, so the figure is left unmirrored.
    const bool facesRight = getDirection() == DIRECTION_RIGHT_UP || getDirection() == DIRECTION_RIGHT_DOWN;
    body_->setScale({facesRight ? -kBodyScale : kBodyScale, kBodyScale});

    // A turn must not restart the stride.
    const char* movement = getActionType() == ACTION_TYPE_RUN ? HeroFigure::kRun : HeroFigure::kStand;
    if (!body_->getMovement() || body_->getMovement()->name != movement) body_->play(movement);
}

}  // namespace moonharbor::legacy
