// What the catalogue and the colour pop-up share: pages of eight slots, and a row of dots beneath them.
#pragma once

#include <functional>

#include "core/ui/PageView.h"

namespace moonharbor::FacePages {

/// Shows the first `count` slots of a page and hides the rest. `fill` is called for each shown slot that is
/// still empty, with the slot's position from 0. A page that the view does not have is ignored.
void fillPage(PageView& view, int page, std::size_t count,
              const std::function<void(Control&, std::size_t)>& fill);

/// Shows `count` dots, or as many as the row holds, `spacing` apart and centred in the row's parent.
void showDots(Control& row, int count, float spacing);

/// Dots count from 1.
void markDot(Control& row, int dot);

}  // namespace moonharbor::FacePages
