/*
 * Builds swatches page by page and hands a tapped colour to the editor. init() sizes the pages and
 * shows the first; a flip then leads through showPage(), which fills that page and the next. The
 * ticks are worked out anew from the own look in Face after a page is shown and after a colour is
 * changed.
 */
#include "modules/face/ui/FaceColorPopUI.h"

#include <algorithm>

#include "modules/face/Face.h"
#include "modules/face/ui/FacePages.h"
#include "modules/face/ui/FaceUI.h"

namespace moonharbor {
namespace {

constexpr float kDotSpacing = 25;

}  // namespace

FaceColorPopUI::FaceColorPopUI(FaceUI& top, FacePart part, std::vector<PaletteColor> colorList)
    : FacePopUI(top, kName, "FaceColorPop"), part_(part), colorList_(std::move(colorList)) {}

void FaceColorPopUI::init() {
    mask_.setVisible(false);
    const int pageCount = pagesFor(colorList_.size());
    pages_.addEventListener(Event::FlipUnitEvent, &FaceColorPopUI::onEditorPage, this);
    pages_.setUnitNum(pageCount);
    FacePages::showDots(dots_, pageCount, kDotSpacing);
    dots_.setVisible(pageCount > 1);
    showPage(1);
}

void FaceColorPopUI::showPage(int page) {
    FacePages::markDot(dots_, page);
    fillPage(page);
    fillPage(page + 1);
    tickColorInUse();
}

void FaceColorPopUI::fillPage(int page) {
    // Clamped so that the count passed on cannot wrap below zero. With 10 colours and 8 to a page,
    // page 3 gives min(16, 10) = 10 and a count of 0.
    const std::size_t first =
        std::min(static_cast<std::size_t>(page - 1) * FaceDefine::FACE_PAGE_NUM, colorList_.size());
    FacePages::fillPage(pages_, page, colorList_.size() - first, [&](Control& slot, std::size_t position) {
        const PaletteColor& colour = colorList_[first + position];
        auto& swatch = FaceCell::addTo<FaceColorItemUI>(slot, colour, Face::getInstance().cart);
        swatch.addEventListener(
            Event::Released, [this, colour] { changeSelectedColor(colour); }, this);
        swatches_.push_back(&swatch);
    });
}

void FaceColorPopUI::changeSelectedColor(const PaletteColor& colour) {
    top_.changeColorX(part_, colour);
    tickColorInUse();
}

void FaceColorPopUI::tickColorInUse() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the editor opens it only with the own look
    const FaceLook& look = *Face::getInstance().myFaceData;
    // The first swatch stands for no tint: when co is 0, and for the face also when co is unset.
    // Other parts without a co are matched through colorOf(). The front swatch is the list's first
    // colour because init() shows page 1 first.
    const bool untinted = look[part_].co == 0 || (part_ == FacePart::Face && !look[part_].co);
    for (FaceColorItemUI* swatch : swatches_) {
        swatch->setSelected(untinted ? swatch == swatches_.front()
                                     : swatch->data().rgb == look.colorOf(part_));
    }
}

}  // namespace moonharbor
