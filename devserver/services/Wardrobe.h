// Looks, owned items and avatar purchases. Prices come from the catalogue, never from a packet.
#pragma once

#include "devserver/services/Shop.h"
#include "modules/face/Protocol.h"

namespace moonharbor::devserver {

class Wardrobe {
public:
    Wardrobe(Accounts& accounts, Shop& shop) : accounts_(accounts), shop_(shop) {}

    void handle(Session& session, const wire::Packet& packet);

    /// The client expects both unasked.
    void sendLookAndItems(Session& session);

    void onCGFaceGetInfo(Session& session, const CGFaceGetInfo&);
    void onCGFaceSaveInfo(Session& session, const CGFaceSaveInfo& request);
    void onCGFaceGetBuyList(Session& session, const CGFaceGetBuyList&);
    void onCGFaceSaveBuy(Session& session, const CGFaceSaveBuy& request);
    void onCGFaceGetColorInfo(Session& session, const CGFaceGetColorInfo&);

private:
    bool buy(const PlayerId& player, const CGFaceSaveBuy& request);

    Accounts& accounts_;
    Shop& shop_;
};

}  // namespace moonharbor::devserver
