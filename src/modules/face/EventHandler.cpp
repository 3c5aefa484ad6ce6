/*
 * Turns the server's avatar messages into changes of Face. Most handlers convert the message, hand
 * it to the singleton and, where something visible follows, tell the face screen if that is the
 * one showing. Data goes into Face before the screen is told, so the screen can read the new
 * state. The payment handler passes its message on to WeChat instead, whose result comes back
 * through onWXPayResult().
 */
#include "modules/face/EventHandler.h"

#include <algorithm>
#include <set>

#include "core/base/Stage.h"
#include "engine/base/Log.h"
#include "modules/face/Face.h"
#include "modules/face/FaceDefine.h"
#include "modules/face/FaceScreen.h"
#include "modules/face/LookCodec.h"
#include "native/TZWeixin.h"

namespace moonharbor {
namespace {

// Without a scene, or with another screen showing, the call does nothing.
void tellScreen(void (FaceScreen::*operation)()) {
    Scene* scene = Stage::getInstance().getCurrentScene();
    if (auto* screen = scene ? dynamic_cast<FaceScreen*>(&scene->getUI()) : nullptr) (screen->*operation)();
}

void onWXPayResult(const TZ::WeixinResult& result) {
    if (result.code == "0") tellScreen(&FaceScreen::showWeixinPaySuccess);
}

// Clamping comes before the cast, which would otherwise wrap: 300 becomes 255, not 44.
std::uint8_t toChannel(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

void FaceEventHandler::onGCFaceGetInfo(const GCFaceGetInfo& message) {
    Face::getInstance().receiveOwnLook(fromWire(message.info));
    tellScreen(&FaceScreen::showFace);
}

void FaceEventHandler::onGCFaceSaveInfo(const GCFaceSaveInfo& message) {
    if (message.ret == FaceDefine::FACE_SAVE_INFO_RET::kOk) Face::getInstance().confirmSave();
}

void FaceEventHandler::onGCFaceGetPlayerInfoList(const GCFaceGetPlayerInfoList& message) {
    for (const auto& [id, info] : message.list) {
        Face::getInstance().receivePlayerLook(id, fromWire(info));
    }
}

void FaceEventHandler::onGCFaceGetBuyList(const GCFaceGetBuyList& message) {
    std::set<int> ids;
    for (const FaceBuyItem& item : message.list) {
        ids.insert(item.id);
    }
    Face::getInstance().cart.setBuyList(std::move(ids));
}

void FaceEventHandler::onGCFaceSaveBuy(const GCFaceSaveBuy& message) {
    // A refusal is passed on too, since it has to use up its place in the queue; otherwise the
    // next reply would settle the wrong purchase.
    if (Face::getInstance().settlePurchase(message.ret == FaceDefine::FACE_BUY_RET::kOk)) {
        tellScreen(&FaceScreen::showBuySuccess);
    }
}

void FaceEventHandler::onGCFaceGetColorInfo(const GCFaceGetColorInfo& message) {
    auto& palette = Face::getInstance().colorInfo;
    palette.clear();
    for (const FaceColorItem& row : message.list) {
        palette.push_back({row.id,
                           row.categoryID,
                           row.order,
                           {toChannel(row.red), toChannel(row.green), toChannel(row.blue)}});
    }
}

void FaceEventHandler::onGCFaceGetWeixinPayInfo(const GCFaceGetWeixinPayInfo& message) {
    auto& weixin = TZ::TZWeixin::getInst();
    // The handler is registered before paying, so it is in place when the result comes.
    weixin.registerScriptHandler(onWXPayResult);
    weixin.pay(message.prepayId, message.nonceStr, message.timeStamp, message.sign);
}

void FaceEventHandler::onGCFaceGetConfig(const GCFaceGetConfig& message) {
    trace("avatar config: {}", message.result);
}

}  // namespace moonharbor
