// The avatar singleton: every look that the client knows, the palette and the cart, and the avatar requests.
// `getItemList`, `getCategoryInfo`, `goWeixinPay` have no caller in this client yet; they are kept with the
// rest of this set of operations.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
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
    /// Other players' looks, by player id: those seated in the latest room list, and any that came after it.
    std::map<std::string, FaceLook, std::less<>> playerFaceDataList;

    std::vector<PaletteColor> colorInfo;
    FaceCart cart;

    bool isReady = false;       // the editor has been built
    bool isSaveSuccess = true;  // false from a save until the server confirms it

    /// Replaces an earlier look of the same player.
    void receivePlayerLook(const std::string& id, FaceLook look);

    /// Forgets the looks of the players not in `seated`, the room's full list, once that list has come after
    /// them: a room's looks and its list may come in either order. In a long evening every game seats new
    /// players, so this keeps the record to one room.
    void keepLooksOf(std::span<const std::string> seated);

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

    std::set<std::string, std::less<>> looksSinceList_;  // the ids received since the last keepLooksOf()
    std::deque<FacePurchase> unanswered_;  // a reply names no purchase, but replies come in order
    int loginOfUnanswered_ = 0;
};

}  // namespace moonharbor
