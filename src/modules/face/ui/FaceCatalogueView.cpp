/*
 * Keeps the tabs, the category bar, the page view and its dots on one current category. One page
 * view holds the pages of all categories under running numbers, so a choice can start from either
 * side. A tab or a category button goes through `selectCategory`, which turns to the category's
 * first page, while a flip goes through `onEditorPage`, which looks up the page's owner. Both rely
 * on `enter` to update the controls before `showPage` uses `category_` to fill cells and mark the
 * dot.
 */
#include "modules/face/ui/FaceCatalogueView.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "modules/face/ui/FacePages.h"

namespace moonharbor {
namespace {

using FaceDefine::categoryBig;
using FaceDefine::Tab;

constexpr float kCategoryInset = 20;
constexpr float kCategoryPitch = 200;
constexpr float kButtonTouchMargin = 40;
constexpr float kDotSpacing = 23;
constexpr double kBarScrollSeconds = 1;
// Positions 0 to 2 scroll the bar to its start, later ones to its end.
constexpr std::size_t kCategoriesAtBarStart = 3;

const Tab& tabOf(FacePart part) {
    // Dereferenced unchecked, so each part passed in must belong to a tab. The spans of 6, 5, 6
    // and 2 cover all 19 entries of `categoryX`; keep it so when adding one.
    return *std::ranges::find_if(categoryBig,
                                 [part](const Tab& tab) { return isInTable(part, tab.category); });
}

}  // namespace

FaceCatalogueView::FaceCatalogueView(Control& editor, const FaceCatalogue& catalogue, Handlers handlers)
    : catalogue_(catalogue),
      handlers_(std::move(handlers)),
      tabs_(editor.child<RadioButtonGroup>("categoryBig")),
      bar_(editor.child<ScrollView>("categoryBar")),
      categories_(bar_.child<RadioButtonGroup>("categoryBarCon.categorySmall")),
      highlight_(bar_.child<DisplayObject>("categoryBarCon.categorySmalSelected")),
      pages_(editor.child<PageView>("editor")),
      dots_(editor.child("pageNum")) {
    for (const RadioButtonGroup* group : {&tabs_, &categories_}) {
        for (const auto& button : group->getChildren()) {
            button->adjustTouchBox(kButtonTouchMargin);
        }
    }
    bar_.setDirection(Direction::Horizontal);
    pages_.setUnitNum(catalogue.totalPageNum());

    // Hidden until `enter` has a category to show.
    tabs_.setVisible(false);
    bar_.setVisible(false);
    pages_.setVisible(false);
    dots_.setVisible(false);

    tabs_.addEventListener(Event::Change, &FaceCatalogueView::onTabChange, this);
    categories_.addEventListener(Event::Change, &FaceCatalogueView::onCategoryChange, this);
    pages_.addEventListener(Event::FlipUnitEvent, &FaceCatalogueView::onEditorPage, this);
}

void FaceCatalogueView::selectCategory(FacePart part) {
    enter(catalogue_.category(part));
    if (category_->pageNum > 0) {
        showPage(category_->firstPageNum);
        pages_.selectUnit(category_->firstPageNum, 0);
    } else {
        // An empty category has no page to turn to, so any movement still running is stopped, and
        // the handler is told here because `showPage` does not run.
        pages_.moveNode()->stopAllActions();
        handlers_.onPageShown(category_->part);
    }
}

void FaceCatalogueView::onTabChange(const SelectionRecord& change) {
    // Opens the tab's first category: "cb2" leads to `FHair`, at index 6 of `categoryX`.
    selectCategory(std::ranges::find(categoryBig, change.target.name, &Tab::name)->category.front());
}

void FaceCatalogueView::onCategoryChange(const SelectionRecord& change) {
    for (const FacePart part : FaceDefine::categoryX) {
        if (&buttonOf(part) == &change.target) selectCategory(part);
    }
}

void FaceCatalogueView::onEditorPage(const FlipRecord& flip) {
    const FaceCategory* owner = catalogue_.ownerOfPage(flip.currentUnit);
    // Ignores flips that come before a category is chosen, and pages that belong to none.
    if (!category_ || !owner) return;
    // Flipping past a category's last page moves on to the neighbour. Within one category this is
    // skipped, so the bar does not scroll again.
    if (owner != category_) enter(*owner);
    showPage(flip.currentUnit);
}

void FaceCatalogueView::enter(const FaceCategory& category) {
    // Points into the catalogue, which must therefore keep its categories in place while the view
    // lives.
    category_ = &category;
    const Tab& tab = tabOf(category.part);
    showCategoryBig(tab);

    RadioButton& selected = buttonOf(category.part);
    for (RadioButton* button : categories_.getChildrenByType<RadioButton>()) {
        // Set by hand, because a flip changes the category without any button being pressed.
        button->setSelected(button == &selected);
    }
    // Centres the highlight: a button 180 wide and a highlight 100 wide give an offset of 40.
    highlight_.setPositionX(selected.getPositionX() +
                            (selected.getContentSize().width - highlight_.getContentSize().width) / 2);
    showHItem(std::ranges::find(tab.category, category.part) - tab.category.begin());

    dots_.setVisible(true);
    FacePages::showDots(dots_, category.pageNum, kDotSpacing);
    pages_.setVisible(category.pageNum > 0);
}

void FaceCatalogueView::showCategoryBig(const Tab& tab) {
    tabs_.setVisible(true);
    for (RadioButton* button : tabs_.getChildrenByType<RadioButton>()) {
        button->setSelected(button->name == tab.name);
    }

    for (const auto& button : categories_.getChildren()) {
        button->setVisible(false);
    }
    float width = 0;
    for (const FacePart part : tab.category) {
        buttonOf(part).setVisible(true);
        // Places the buttons at 20, 220, 420 and so on; a tab of six makes the bar 1200 wide.
        buttonOf(part).setPositionX(kCategoryInset + width);
        width += kCategoryPitch;
    }
    categories_.setContentSize({width, categories_.getContentSize().height});
    bar_.updateMoveNodeWidth(width);
    bar_.setVisible(true);
}

void FaceCatalogueView::showHItem(std::size_t position) {
    using namespace engine::actions;
    Control& content = *bar_.moveNode();
    const float x = position < kCategoriesAtBarStart ? bar_.maxX : bar_.minX;
    // Ends an earlier scroll, which would otherwise pull the bar towards its own target.
    content.stopAllActions();
    content.runAction(easeExponentialOut(moveTo(kBarScrollSeconds, {x, content.getPositionY()})));
}

void FaceCatalogueView::showPage(int page) {
    // Dots count from 1 within the category: with a first page of 5, page 7 marks dot 3.
    FacePages::markDot(dots_, page - category_->firstPageNum + 1);
    fillPage(page);
    // Fills the following page ahead, so its cells are there when a flip brings it in.
    fillPage(page + 1);
    handlers_.onPageShown(category_->part);
}

void FaceCatalogueView::fillPage(int page) {
    const auto rows = category_->rowsOn(page);
    FacePages::fillPage(pages_, page, rows.size(), [&](Control& slot, std::size_t position) {
        auto& cell = FaceCell::addTo<FaceItemUI>(slot, category_->part, rows[position]);
        cell.addEventListener(
            Event::Released, [this, &cell] { handlers_.onCellTapped(cell); }, this);
        cells_.push_back(&cell);
    });
}

RadioButton& FaceCatalogueView::buttonOf(FacePart part) const {
    // The code is padded to two digits, so 7 looks up "cs07".
    return categories_.child<RadioButton>(fmt::format("cs{:02}", categoryCode(part)));
}

}  // namespace moonharbor
