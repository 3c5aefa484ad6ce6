/*
 * Keeps the avatar state and sends the avatar requests. A saved look is sent and also stored on
 * the device; it stays there until the server confirms it, and is sent again when the own look or
 * a login arrives first. Purchases wait in a queue that replies settle from the front. Other
 * players' looks are trimmed by the latest seating and by the order in which they came.
 */
#include "modules/face/Face.h"

#include <algorithm>
#include <utility>

#include "core/base/Event.h"
#include "core/net/Network.h"
#include "modules/face/LookCodec.h"
#include "modules/face/LookJson.h"
#include "modules/master/Master.h"
#include "modules/master/MasterConnection.h"

namespace moonharbor {
namespace {

constexpr std::string_view kStoreModule = "face";
constexpr std::string_view kUnconfirmedLookKey = "myFaceInfo";

// An empty text means that no save is waiting.
void storeUnconfirmedLook(std::string text) {
    Master::getInstance().setDBStrVal(kStoreModule, kUnconfirmedLookKey, std::move(text));
}

std::vector<FaceBuyItem> toWire(std::span<const CartEntry> entries) {
    std::vector<FaceBuyItem> records;
    for (const auto& [item, dye] : entries) {
        FaceBuyItem& record = records.emplace_back();
        record.id = item->id;
        record.price = item->price;
        record.coinType = static_cast<int>(item->coinType);
        record.tag = static_cast<int>(item->tag);
        // A dye is sent without category and picture, which keep the record's defaults.
        if (dye) continue;
        record.categoryId = item->categoryId();
        record.pic = item->pic;
    }
    return records;
}

}  // namespace

Face::Face() : colorInfo(builtInPalette().begin(), builtInPalette().end()) {
    // The own look may arrive ahead of the login's answer, which is what names the account.
    if (Master* master = Master::findInstance()) {
        master->addEventListener(Event::LoginSuccess, &Face::resumeUnconfirmedSave, this);
    }
}

void Face::receivePlayerLook(const std::string& id, FaceLook look) {
    playerFaceDataList[id] = std::move(look);
    // A repeated id moves to the newest end, so it stands in the queue once and counts once
    // towards the limit.
    std::erase(looksSinceList_, id);
    looksSinceList_.push_back(id);
    if (looksSinceList_.size() <= kLooksAhead) return;

    const std::string first = std::move(looksSinceList_.front());
    looksSinceList_.pop_front();
    if (!isSeated(first)) playerFaceDataList.erase(first);
}

void Face::keepLooksOf(std::span<const std::string> seated) {
    seated_.assign(seated.begin(), seated.end());
    // isSeated() needs the new seating, so that is assigned first; isSinceList() needs the old
    // queue, so that is cleared last. A look of an unseated player that came before this list
    // survives it, and goes at the next one.
    std::erase_if(playerFaceDataList,
                  [&](const auto& entry) { return !isSinceList(entry.first) && !isSeated(entry.first); });
    looksSinceList_.clear();
}

void Face::receiveOwnLook(FaceLook serverLook) {
    oldMyFaceData = myFaceData = std::move(serverLook);
    resumeUnconfirmedSave();
}

void Face::resumeUnconfirmedSave() {
    const std::string stored = Master::getInstance().getDBStrVal(kStoreModule, kUnconfirmedLookKey);
    // Runs both at login and when the own look arrives; whichever comes too early finds something
    // lacking and leaves the work to the other.
    if (!myFaceData || stored.empty()) return;
    const std::optional<FaceLook> unconfirmed = lookFromJson(stored);
    // A text that cannot be read is cleared, so that it is not tried again.
    if (!unconfirmed) return storeUnconfirmedLook("");
    oldMyFaceData = myFaceData = unconfirmed;
    // The stored copy stays until confirmSave(), so a lost reply leads to another attempt.
    saveInfo();
}

void Face::save() {
    oldMyFaceData = myFaceData;
    saveInfo();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the editor saves only the look that it shows
    storeUnconfirmedLook(lookToJson(*myFaceData));
    isSaveSuccess = false;
}

void Face::confirmSave() {
    isSaveSuccess = true;
    storeUnconfirmedLook("");
}

void Face::saveBuy(FacePurchase purchase) {
    const CGFaceSaveBuy request{toWire(purchase.list), toWire(purchase.freeList)};
    // Comes before the push; after it, a new login would clear the purchase just added.
    forgetPurchasesOfEarlierLogins();
    unanswered_.push_back(std::move(purchase));
    Network::sendMsg(request);
}

bool Face::settlePurchase(bool accepted) {
    forgetPurchasesOfEarlierLogins();
    if (unanswered_.empty()) return false;
    const FacePurchase purchase = std::move(unanswered_.front());
    // Leaves the queue before the answer is looked at, so a refusal also uses up its entry.
    unanswered_.pop_front();
    if (!accepted) return false;

    // A second tap on pay sends the same purchase again.
    const bool isRepeat = std::ranges::all_of(purchase.list, [this](const CartEntry& entry) {
        return cart.owns(*entry.item) && !isInTable(entry, cart.entries());
    });
    cart.confirm(purchase);
    return !isRepeat;
}

void Face::forgetPurchasesOfEarlierLogins() {
    const int login = Master::getInstance().connection().loginCount();
    // exchange() stores the new count and returns the old: with 1 stored and 2 current the queue
    // is cleared, and further calls in login 2 leave it alone.
    if (std::exchange(loginOfUnanswered_, login) != login) unanswered_.clear();
}

void Face::saveInfo() const {
    if (myFaceData) Network::sendMsg(CGFaceSaveInfo{toWire(*myFaceData)});
}

void Face::getInfo() {
    Network::sendMsg(CGFaceGetInfo{});
}

void Face::getBuyList() {
    Network::sendMsg(CGFaceGetBuyList{});
}

void Face::getColorInfo() {
    Network::sendMsg(CGFaceGetColorInfo{});
}

void Face::getItemList(int categoryId, int pageNum) {
    Network::sendMsg(CGFaceGetItemList{categoryId, pageNum});
}

void Face::getCategoryInfo() {
    Network::sendMsg(CGFaceCategoryInfo{});
}

void Face::goWeixinPay() {
    Network::sendMsg(CGFaceGetWeixinPayInfo{});
}

}  // namespace moonharbor
