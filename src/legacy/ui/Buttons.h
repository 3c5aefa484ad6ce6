// What the buttons that many screens have do.
#pragma once

#include "core/managers/UIManager.h"
#include "core/ui/List.h"

namespace moonharbor::legacy {

inline void closeOnClick(Control& ui, std::string_view button) {
    const auto close = [&ui] { UIManager::getInstance().removeUI(ui); };
    ui.child(button).addEventListener(Event::Click, close, &ui);
}

/// The children "left" and "right" of `parent` turn a strip of heroes by three.
inline void pageOnClick(const Control& parent, List& strip) {
    for (const auto& [button, way] :
         {std::pair{"left", List::UI_LIST_PAGE_LEFT}, {"right", List::UI_LIST_PAGE_RIGHT}}) {
        const auto turn = [&strip, way = way] { strip.turnPage(way, 3); };
        parent.child(button).addEventListener(Event::Click, turn, &strip);
    }
}

}  // namespace moonharbor::legacy
