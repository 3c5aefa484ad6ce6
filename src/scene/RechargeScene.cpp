/*
 * Keeps the page chosen at construction and opens the shop's UI on it at the start.
 */
#include "scene/RechargeScene.h"

#include "modules/recharge/ui/RechargeUI.h"

namespace moonharbor {

RechargeScene::RechargeScene(Currency page) : Scene("recharge"), page_(page) {}

void RechargeScene::start() {
    setUI(make<RechargeUI>(page_));
}

}  // namespace moonharbor
