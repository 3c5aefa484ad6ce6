// The scene "recharge": the shop. The music plays on.
#pragma once

#include "core/base/Scene.h"
#include "modules/recharge/RechargeDefine.h"

namespace moonharbor {

class RechargeScene : public Scene {
public:
    explicit RechargeScene(Currency page = Currency::Diamonds);

    void start() override;

private:
    Currency page_;
};

}  // namespace moonharbor
