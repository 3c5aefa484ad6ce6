// The avatar's packet handlers. They update Face and call the current screen directly.
#pragma once

#include "modules/face/Protocol.h"

namespace moonharbor {

// Keeps no state of its own: the handlers are static and work on singletons, so their order
// matters only through what Face remembers, such as its queue of unanswered purchases. A handler
// with an empty body accepts its message and drops it.
class FaceEventHandler {
public:
    static void onGCFaceGetInfo(const GCFaceGetInfo& message);
    static void onGCFaceSaveInfo(const GCFaceSaveInfo& message);
    static void onGCFaceGetItemList(const GCFaceGetItemList&) {}
    static void onGCFaceGetPlayerInfoList(const GCFaceGetPlayerInfoList& message);
    static void onGCFaceGetBuyList(const GCFaceGetBuyList& message);
    static void onGCFaceSaveBuy(const GCFaceSaveBuy& message);
    static void onGCFaceCategoryInfo(const GCFaceCategoryInfo&) {}
    static void onGCFaceGetColorInfo(const GCFaceGetColorInfo& message);
    static void onGCFaceGetWeixinPayInfo(const GCFaceGetWeixinPayInfo& message);
    static void onGCFaceGetConfig(const GCFaceGetConfig& message);
};

}  // namespace moonharbor
