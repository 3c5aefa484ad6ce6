/*
 * Brings a control's dot up to date by removing the old one before deciding whether to add
 * another; isPainted finds it by the same name.
 */
#include "legacy/ports/Dot.h"

#include "core/base/Sprite.h"

namespace moonharbor::legacy::Dot {

namespace {

constexpr const char* kName = "dot";
constexpr float kInset = 8;

}  // namespace

void check(Control* control, Kind kind, std::size_t applications) {
    if (!control || !control->alive()) return;
    control->removeChildByName(kName);
    // Mop ends here, as does Friend with no applications: 0 clears the dot, 3 goes on to paint it.
    if (kind == Kind::Mop || (kind == Kind::Friend && applications == 0)) return;

    const auto dot = Sprite::create(kName, "res/common/icon/dot.png");
    if (!dot) return;
    const Size size = control->getContentSize();
    dot->touchEnabled = false;
    dot->setAnchorPoint(0.5f, 0.5f);
    dot->setPosition(size.width - kInset, size.height - kInset);
    control->addChild(dot);
}

bool isPainted(const Control& control) {
    return control.getChild(kName) != nullptr;
}

}  // namespace moonharbor::legacy::Dot
