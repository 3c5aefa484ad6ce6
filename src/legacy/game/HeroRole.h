// A role with a hero's figure for its body.
#pragma once

#include "engine/skeleton/ArmatureNode.h"
#include "legacy/game/Role.h"

namespace moonharbor::legacy {

class HeroRole : public Role {
public:
    /// The role takes the hero's name.
    explicit HeroRole(const std::string& hero);

    const engine::ArmatureNode& body() const { return *body_; }

private:
    void init() override { render(); }
    void drawBody() override;

    std::shared_ptr<engine::ArmatureNode> body_;
};

}  // namespace moonharbor::legacy
