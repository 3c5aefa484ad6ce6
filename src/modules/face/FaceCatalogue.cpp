/*
 * Builds the editor's pages for one sex. The constructor filters and sorts the rows of each
 * category, then numbers the pages in one run across all of them. Page lookups rely on those
 * ranges not overlapping. Colours are filtered on request from the palette passed in, since that
 * can change while the rows stay fixed.
 */
#include "modules/face/FaceCatalogue.h"

#include <algorithm>
#include <tuple>

#include "config/FaceCharacterConfig.h"
#include "config/FaceItemConfig.h"
#include "engine/base/Contract.h"
#include "modules/face/FaceDefine.h"

namespace moonharbor {
namespace {

using FaceDefine::FACE_PAGE_NUM;

// A preset's own sex goes first; a picture with neither preset nor variant suits anyone.
FaceSex sexOf(const FaceItem& item) {
    if (const FacePreset* preset = getCharacterData(item.pic)) return preset->sx;
    const FaceVariant* variant = FaceItemConfig::findVariant(item.part(), item.pic);
    return variant ? variant->sx : FaceSex::Any;
}

/// Free kinds come first, then silver, then diamonds.
int transferVal(FaceItem::Coin coin) {
    return coin == FaceItem::Coin::Silver ? 1 : coin == FaceItem::Coin::Diamond ? 2 : 0;
}

std::vector<const FaceItem*> rowsOf(FacePart part, FaceSex sex, std::span<const FaceItem> items) {
    std::vector<const FaceItem*> rows;
    bool hasAnyRow = false;
    for (const FaceItem& item : items) {
        if (item.part() != part) continue;
        // Set before the sex filter, so a removable part whose rows all belong to the other sex
        // still gets its blank cell, and with it a page.
        hasAnyRow = true;
        if (const FaceSex only = sexOf(item); only == FaceSex::Any || only == sex) rows.push_back(&item);
    }
    std::ranges::sort(rows, {}, [](const FaceItem* item) {
        // The tag is negated to put higher tags first; the id settles what is still equal, so the
        // order is definite.
        return std::tuple(-static_cast<int>(item->tag), transferVal(item->coinType), item->price, item->id);
    });
    // Added after sorting, because the sort key dereferences each row.
    if (hasAnyRow && canRemove(part)) rows.insert(rows.begin(), nullptr);
    return rows;
}

}  // namespace

std::span<const FaceItem* const> FaceCategory::rowsOn(int page) const {
    if (!ownsPage(page)) return {};
    const auto rest = std::span(data).subspan(static_cast<std::size_t>(page - firstPageNum) * FACE_PAGE_NUM);
    // The last page may be short, so the count is capped by what is left.
    return rest.first(std::min<std::size_t>(rest.size(), FACE_PAGE_NUM));
}

FaceCatalogue::FaceCatalogue(FaceSex sex, std::span<const FaceItem> items) : sex_(sex) {
    int total = 0;
    for (const FacePart part : FaceDefine::categoryX) {
        auto rows = rowsOf(part, sex, items);
        const int pages = pagesFor(rows.size());
        // After 3 pages, a category of 2 pages gets 4 to 5, and an empty one after it gets 5 and
        // 5.
        categories_.push_back({part, std::move(rows), pages, pages > 0 ? total + 1 : total, total + pages});
        total += pages;
    }
}

const FaceCategory& FaceCatalogue::category(FacePart part) const {
    const auto found = std::ranges::find(categories_, part, &FaceCategory::part);
    require(found != categories_.end(), "the editor does not offer this part");
    return *found;
}

const FaceCategory* FaceCatalogue::ownerOfPage(int page) const {
    const auto found = std::ranges::find_if(
        categories_, [page](const FaceCategory& category) { return category.ownsPage(page); });
    // Points into the catalogue's own list, so it must not outlive the catalogue.
    return found != categories_.end() ? &*found : nullptr;
}

std::vector<PaletteColor> FaceCatalogue::colorsOf(FacePart part,
                                                  std::span<const PaletteColor> palette) const {
    const int withheld = sex_ == FaceSex::Male ? kFemaleOnlyColor : kMaleOnlyColor;
    std::vector<PaletteColor> colours;
    for (const PaletteColor& colour : palette) {
        if (colour.categoryID == categoryCode(part) && colour.id != withheld) colours.push_back(colour);
    }
    return colours;
}

// Rounds up: if a page held 8 cells, 0 cells would take no page, 8 one, and 9 two, as (9 + 7) / 8
// = 2.
int pagesFor(std::size_t cellCount) {
    return static_cast<int>((cellCount + FACE_PAGE_NUM - 1) / FACE_PAGE_NUM);
}

const FaceItem* dyeRowOf(const PaletteColor& colour) {
    const FaceItem* row = FaceConfig::findById(colour.id);
    // An id that belongs to a row of another part counts as having no price row.
    return row && row->part() == FacePart::Discolour ? row : nullptr;
}

}  // namespace moonharbor
