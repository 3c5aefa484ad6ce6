// The base of every piece of the room screen. It fixes the order of set-up, and gives a pop-up that belongs
// to a phase its lifetime: the pop-up counts the phase's seconds down and then removes itself.
#pragma once

#include <optional>
#include <string_view>

#include "config/Phase.h"
#include "core/base/Control.h"

namespace moonharbor {

class BaseUI : public Control {
public:
    using Control::Control;

    void clear() override;

protected:
    /// Runs the three set-up hooks in their order, and makes the children of "panel" reachable by name.
    void init() override;

    virtual void initUI() {}
    virtual void initUIEvent() {}

    /// Listens to the room's bus, through GameManager::takeOver.
    virtual void addNotification() { removeNotification(); }

    /// Drops the registrations that still carry this piece, and leaves those of a newer instance alone.
    virtual void removeNotification();

    /// The phase whose seconds time the piece; absent for an untimed one.
    virtual std::optional<Phase> eventKey() const { return {}; }

    /// Shows the seconds left.
    virtual void updateDuration(int /*leftTime*/) {}

    /// Starts the lifetime. A timed pop-up calls it once, from its init.
    void enableDuration();

    /// Seconds that replace those of the phase, when set before enableDuration.
    std::optional<int> durationTime_;

private:
    void eventUIFix(const RoomKeyRecord& event);
    void onRefreshDuration() { updateDuration(--leftTime_); }
    void removeInOneSecond();

    Timer dismissTimer_;  // on the stage
    int leftTime_ = 0;
};

/// Shows the child of that name and hides its siblings; a name that no child has hides them all.
void showOnly(Control& group, std::string_view name);

inline void hideChildren(Control& group) {
    showOnly(group, {});
}

/// Dims the room behind a pop-up with the pop-up's "maskbg".
void shadeRoom(Control& popUp, std::uint8_t opacity = 175);

}  // namespace moonharbor
