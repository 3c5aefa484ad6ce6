/*
 * Fills page views slot by slot and lays out the dots beneath them. Slots that already have a
 * child are not filled again, so a page may be passed in whenever it is shown.
 */
#include "modules/face/ui/FacePages.h"

#include <algorithm>

namespace moonharbor::FacePages {

void fillPage(PageView& view, int page, std::size_t count,
              const std::function<void(Control&, std::size_t)>& fill) {
    if (page < 1 || page > view.unitNum()) return;
    const auto slots = view.unit(page).child("editItems").getChildrenByType<Control>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->setVisible(i < count);
        if (i < count && slots[i]->getChildrenCount() == 0) fill(*slots[i], i);
    }
}

void showDots(Control& row, int count, float spacing) {
    count = std::min(count, row.getChildrenCount());
    for (int number = 0; const auto& dot : row.getChildren()) {
        dot->setVisible(++number <= count);
        dot->setPositionX(static_cast<float>(number) * spacing);
    }
    // front() needs a row that holds at least one dot, even when `count` is 0.
    const Size dot = row.getChildren().front()->getContentSize();
    // With 3 dots spaced 25 apart, the width is 2 * 25 plus a dot's width plus 50.
    row.setContentSize({static_cast<float>(count - 1) * spacing + dot.width + 50, dot.height});
    row.marginCenter();
}

void markDot(Control& row, int dot) {
    for (int number = 0; const auto& entry : row.getChildren()) {
        entry->node().setColor(++number == dot ? Color{0, 0, 0} : Color{});
    }
}

}  // namespace moonharbor::FacePages
