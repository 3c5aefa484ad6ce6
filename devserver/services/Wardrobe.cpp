/*
 * Stores each player's look and sells the items it is made of. A purchase is checked against the
 * catalogue first, then buy() grants the items and takes the money inside one transaction. Prices
 * come from FaceConfig and not from the request. Free items are granted when they belong to a
 * preset that is named in the same request.
 */
#include "devserver/services/Wardrobe.h"

#include <algorithm>

#include "config/FaceCharacterConfig.h"
#include "config/FaceConfig.h"
#include "config/FacePalette.h"

namespace moonharbor::devserver {
namespace {

constexpr int kOk = 1;
constexpr int kInvalid = 2;
constexpr int kTooPoor = 3;

/// Twelve looks must fit into one frame, whatever their owners saved.
constexpr std::size_t kLongestSlot = 128;

bool isModest(const FaceMyInfo& look) {
    // The limit holds for each slot by itself, with its three texts added up. A slot that is
    // missing from kFaceSlots would go unchecked.
    return std::ranges::all_of(kFaceSlots, [&](auto member) {
        const FaceMyInfoData& slot = look.*member;
        return slot.n.size() + slot.x.size() + slot.y.size() <= kLongestSlot;
    });
}

bool isInCatalogue(const FaceBuyItem& entry) {
    return FaceConfig::findById(entry.id) != nullptr;
}

bool isPartOfAPresetIn(const std::vector<FaceBuyItem>& list, const FaceItem& item) {
    return std::ranges::any_of(list, [&](const FaceBuyItem& entry) {
        // Every entry of the list must have passed isInCatalogue(), since the lookup is
        // dereferenced without a test.
        const FacePreset* preset = getCharacterData(FaceConfig::findById(entry.id)->pic);
        return preset && std::ranges::count(preset->slots, item.pic, &FacePresetSlot::n) > 0;
    });
}

}  // namespace

void Wardrobe::handle(Session& session, const wire::Packet& packet) {
    dispatch<CGFaceGetInfo, CGFaceSaveInfo, CGFaceGetBuyList, CGFaceSaveBuy, CGFaceGetColorInfo>(
        packet, *this, session);
}

void Wardrobe::sendLookAndItems(Session& session) {
    onCGFaceGetInfo(session, {});
    onCGFaceGetBuyList(session, {});
}

void Wardrobe::onCGFaceGetInfo(Session& session, const CGFaceGetInfo&) {
    session.send(GCFaceGetInfo{accounts_.look(session.player)});
}

void Wardrobe::onCGFaceSaveInfo(Session& session, const CGFaceSaveInfo& request) {
    const bool fits = isModest(request.info);
    // A look that is too long is not stored, so the player keeps the one from before.
    if (fits) accounts_.setLook(session.player, request.info);
    session.send(GCFaceSaveInfo{fits ? kOk : kInvalid});
}

void Wardrobe::onCGFaceGetBuyList(Session& session, const CGFaceGetBuyList&) {
    GCFaceGetBuyList owned;
    for (const int id : accounts_.items(session.player)) {
        // Owned ids that the catalogue does not know are left out of the list.
        if (const FaceItem* item = FaceConfig::findById(id)) {
            owned.list.push_back({id, item->categoryId(), std::string(item->pic), item->price,
                                  static_cast<int>(item->coinType), static_cast<int>(item->tag)});
        }
    }
    session.send(owned);
}

void Wardrobe::onCGFaceSaveBuy(Session& session, const CGFaceSaveBuy& request) {
    // No honest request needs more entries than there are items, so this bounds the work. Unknown
    // ids in the paid list refuse the whole request; in the free list buy() skips them.
    if (request.list.size() + request.freeList.size() > FaceConfig::items().size() ||
        !std::ranges::all_of(request.list, isInCatalogue)) {
        session.send(GCFaceSaveBuy{kInvalid});
        return;
    }
    // buy() grants items before it knows whether the player can pay, so a failed payment has to
    // undo the grants.
    const bool bought = accounts_.transaction([&] { return buy(session.player, request); });
    session.send(GCFaceSaveBuy{bought ? kOk : kTooPoor});
    shop_.sendBalances(session.player);
}

/// What is owned already costs nothing, so a request that is repeated succeeds again for free.
bool Wardrobe::buy(const PlayerId& player, const CGFaceSaveBuy& request) {
    Money cost;
    for (const FaceBuyItem& entry : request.list) {
        const FaceItem& item = *FaceConfig::findById(entry.id);
        // The price counts only when the grant is new. An item of 30 diamonds that is listed twice
        // costs 30, not 60.
        if (item.isPriced() && accounts_.grant(player, item.id)) {
            (item.coinType == FaceItem::Coin::Diamond ? cost.diamonds : cost.silver) += item.price;
        }
    }
    for (const FaceBuyItem& entry : request.freeList) {
        const FaceItem* item = FaceConfig::findById(entry.id);
        if (item && isPartOfAPresetIn(request.list, *item)) accounts_.grant(player, item->id);
    }
    // Diamonds and silver coins are taken together, so being short of either one fails the whole
    // purchase.
    return accounts_.addMoney(player, -cost);
}

void Wardrobe::onCGFaceGetColorInfo(Session& session, const CGFaceGetColorInfo&) {
    GCFaceGetColorInfo palette;
    for (const auto& [id, category, order, rgb] : builtInPalette()) {
        palette.list.push_back({id, category, order, rgb.red, rgb.green, rgb.blue});
    }
    session.send(palette);
}

}  // namespace moonharbor::devserver
