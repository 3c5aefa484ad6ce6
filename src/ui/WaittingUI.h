// A veil with a spinner that blocks the scene while the answer to a packet is awaited. There is at most one
// for each packet number. It raises Timeout and goes when no answer comes in time.
#pragma once

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"

namespace moonharbor {

class WaittingUI : public Control, public HasUIEffect {
public:
    struct TimeoutRecord {
        int packetId = 0;
    };
    static constexpr Channel<TimeoutRecord> Timeout{"timeout"};

    WaittingUI(int packetId, double timeout);

    /// Replaces the packet's earlier overlay, which then never times out.
    static WaittingUI& create(int packetId, double timeout = 8);
    /// The answer has come.
    static void remove(int packetId);
    static void cleanup();

    UI_EFFECT uiEffect() const override { return FIRST_TEMP_LABEL; }
    void onWindowResized() override;
    void clear() override;

private:
    void init() override;
    void onTimeout();

    int packetId_;
    double timeout_;
    Timer timer_;
};

}  // namespace moonharbor
