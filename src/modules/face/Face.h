// The avatar singleton: every look that the client knows, the palette and the cart, and the avatar requests.
// `getItemList`, `getCategoryInfo` and `goWeixinPay` ask the server for what the editor takes from its own
// tables today: the items of a category page by page, the categories, and a WeChat payment for the cart
// (whose answer the handler already turns into a payment). An editor that loads its catalogue from the
// server, or that sells looks for money, would call them; nothing does yet, and the answers to the first two
// are dropped.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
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
    /// Other players' looks, by player id: those seated in the latest room list, and the latest
    /// kLooksAhead that came after it.
    std::map<std::string, FaceLook, std::less<>> playerFaceDataList;

    /// Of looks that came after the latest list, how many are kept: a room's worth, and some.
    static constexpr std::size_t kLooksAhead = 16;

    std::vector<PaletteColor> colorInfo;
    FaceCart cart;

    bool isReady = false;       // the editor has been built
    bool isSaveSuccess = true;  // false from a save until the server confirms it

    /// Replaces an earlier look of the same player. Past kLooksAhead since the latest list, the look that
    /// came first goes, unless its player is seated.
    void receivePlayerLook(const std::string& id, FaceLook look);

    /// Forgets the looks of the players not in `seated`, those of the room's full list who hold its seats,
    /// once that list has come after them: a room's looks and its list may come in either order. In a long
    /// evening every game seats new players, so this keeps the record to one room.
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

    bool isSeated(const std::string& id) const { return std::ranges::count(seated_, id) > 0; }
    bool isSinceList(const std::string& id) const { return std::ranges::count(looksSinceList_, id) > 0; }

    std::vector<std::string> seated_;         // as the last keepLooksOf() named them
    std::deque<std::string> looksSinceList_;  // the ids received since then, oldest first
    std::deque<FacePurchase> unanswered_;     // a reply names no purchase, but replies come in order
    int loginOfUnanswered_ = 0;
};

}  // namespace moonharbor
