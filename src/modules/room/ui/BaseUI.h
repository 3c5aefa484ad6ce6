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
    /// Runs the three set-up hooks in their order, makes the children of "panel" reachable by name, and
    /// starts the lifetime of a piece that names its phase.
    void init() override;

    virtual void initUI() {}
    virtual void initUIEvent() {}

    /// Listens to the room's bus, through GameManager::takeOver.
    virtual void addNotification() { removeNotification(); }

    /// Drops the registrations that still carry this piece, and leaves those of a newer instance alone.
    virtual void removeNotification();

    /// The phase whose seconds time the piece, which closes when they run out; absent for an untimed one.
    /// Asked once the set-up hooks have run.
    virtual std::optional<Phase> eventKey() const { return {}; }

    /// Shows the seconds left.
    virtual void updateDuration(int /*leftTime*/) {}

    /// Seconds that replace those of the phase, when set before init.
    std::optional<int> durationTime_;

private:
    void enableDuration();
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
