// The native restart entry. A restart is only asked for here: between two frames the host sees that it is
// due, destroys the run and builds another.
#pragma once

#include "engine/base/Service.h"

namespace moonharbor::TZ {

class Restarter : public Service<Restarter> {
public:
    /// Returns at once. Input is ignored from now on.
    void _restart();

    /// Keeps the run alive for that many seconds more, so that the player can read why it ends.
    void holdBack(double seconds);

    bool isDue() const { return requested_ && holds_ == 0; }

private:
    bool requested_ = false;
    int holds_ = 0;
};

}  // namespace moonharbor::TZ
