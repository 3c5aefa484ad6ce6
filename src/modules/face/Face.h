// The avatar singleton: every look that the client knows, the palette and the cart, and the avatar requests.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/FaceLook.h"
#include "core/base/Tracked.h"
#include "engine/base/Service.h"
#include "modules/face/FaceCart.h"

namespace moonharbor {

class Face : public Tracked, public Service<Face> {
public:
    Face();

    /// The own look, which the editor changes in place; absent until the server has sent it.
    std::optional<FaceLook> myFaceData;
    /// The own look as last saved or received.
    std::optional<FaceLook> oldMyFaceData;
    /// By player id; it grows for the whole run.
    std::map<std::string, FaceLook, std::less<>> playerFaceDataList;

    std::vector<PaletteColor> colorInfo;
    FaceCart cart;

    bool isReady = false;       // the editor has been built
    bool isSaveSuccess = true;  // false from a save until the server confirms it

    /// Takes the server's look, unless a save of this account still waits on the device: that is sent again.
    void receiveOwnLook(FaceLook serverLook);

    /// Sends the own look, and keeps it on the device until confirmSave().
    void save();
    void confirmSave();

    void saveBuy(FacePurchase purchase);

    /// Settles the oldest unanswered purchase, and answers whether that made anything owned.
    bool settlePurchase(bool accepted);

    void saveInfo() const;
    static void getInfo();
    static void getBuyList();
    static void getColorInfo();
    static void getItemList(int categoryId, int pageNum);
    static void getCategoryInfo();
    static void goWeixinPay();

private:
    void resumeUnconfirmedSave();
    void forgetPurchasesOfEarlierLogins();

    std::deque<FacePurchase> unanswered_;  // a reply names no purchase, but replies come in order
    int loginOfUnanswered_ = 0;
};

}  // namespace moonharbor
