// What the editor offers a player of one sex: the ordered rows of every category, laid out on one run of
// pages, and the colours of each part.
#pragma once

#include <span>
#include <vector>

#include "config/FaceConfig.h"
#include "config/FacePalette.h"

namespace moonharbor {

struct FaceCategory {
    FacePart part;
    std::vector<const FaceItem*> data;  // a null row is the blank cell, which leaves the part empty
    int pageNum = 0;

    /// Counted from 1 across all categories; without pages, both are the last page before the category.
    int firstPageNum = 0;
    int lastPageNum = 0;

    bool ownsPage(int page) const { return pageNum > 0 && page >= firstPageNum && page <= lastPageNum; }

    /// Empty for a page of another category.
    std::span<const FaceItem* const> rowsOn(int page) const;
};

class FaceCatalogue {
public:
    explicit FaceCatalogue(FaceSex sex, std::span<const FaceItem> items = FaceConfig::items());

    /// `part` is one that the editor offers.
    const FaceCategory& category(FacePart part) const;
    const FaceCategory* ownerOfPage(int page) const;
    int totalPageNum() const { return categories_.back().lastPageNum; }

    std::vector<PaletteColor> colorsOf(FacePart part, std::span<const PaletteColor> palette) const;

private:
    FaceSex sex_;
    std::vector<FaceCategory> categories_;
};

/// The pages that so many cells take.
int pagesFor(std::size_t cellCount);

/// The catalogue row that prices a palette colour, or null when it has none.
const FaceItem* dyeRowOf(const PaletteColor& colour);

}  // namespace moonharbor
