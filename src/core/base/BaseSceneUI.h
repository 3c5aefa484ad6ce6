// The base of a scene's root screen: a fixed order of set-up steps, and a place in the middle of the window.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class BaseSceneUI : public Control {
public:
    using Control::Control;

    void onWindowResized() override;
    void clear() override;

protected:
    /// Runs the three set-up hooks in their order, and makes the children of "panel" reachable by name.
    void init() override;

    /// Builds what the layout does not hold.
    virtual void initUI() {}
    /// Listens to the screen's controls.
    virtual void initUIEvent() {}
    /// Listens to modules.
    virtual void addNotification() { removeNotification(); }
    virtual void removeNotification() {}

private:
    void centerInWindow();
};

}  // namespace moonharbor
