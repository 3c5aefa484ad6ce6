// A panel of faces: one speaker large, or two to four wolves side by side under the night's countdown.
// The room does not open it yet.
#pragma once

#include <span>
#include <string>

#include "core/base/Control.h"
#include "modules/room/PlayerData.h"

namespace moonharbor {

class DisplayFaceUI : public Control {
public:
    DisplayFaceUI();

    /// Chooses the view by the number of ids; with none or more than four nothing changes.
    void showPlayer(const PlayerIds& idList);

    void showOnePlayer(const std::string& id);
    void showWolf3(const PlayerIds& idList);
    void showWolf4(const PlayerIds& idList);

protected:
    void init() override { openTimer(); }

private:
    /// `holder` names the child of a slot that takes the avatar.
    void showWolves(Control& view, std::span<const char* const> slots, const char* holder,
                    const PlayerIds& idList);
    void startCountDown(Control& countDown);

    Timer cdTimer_;
};

}  // namespace moonharbor
