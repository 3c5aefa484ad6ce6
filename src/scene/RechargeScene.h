// The scene "recharge": the shop. The music plays on.
#pragma once

#include <string>

#include "core/base/Scene.h"

namespace moonharbor {

class RechargeScene : public Scene {
public:
    /// "si" opens the silver page, anything else the diamond page.
    explicit RechargeScene(std::string kind = {});

    void start() override;

private:
    std::string kind_;
};

}  // namespace moonharbor
