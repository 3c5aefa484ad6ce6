// Where screens tell the tutorial what it can point at. A tutorial listens on the channels of GuideDefine;
// without one the notices go nowhere. Each operation sends one notice a step, in order.
#pragma once

#include <initializer_list>

#include "engine/base/Service.h"
#include "legacy/ports/GuideDefine.h"

namespace moonharbor::legacy {

using GuideSteps = std::initializer_list<GuideStep>;

class GuideManager : public Service<GuideManager>, public EventDispatcher {
public:
    void registerComponent(DisplayObject& component, GuideSteps steps, const GuideOptions& options = {}) {
        for (const auto& at : steps) {
            dispatchEvent(GuideDefine::GUIDE_REGISTER_COMPONENT, {&component, at, options});
        }
    }

    void unregisterComponent(GuideSteps steps) { send(GuideDefine::GUIDE_UNREGISTER_COMPONENT, steps); }
    void removeMask(GuideSteps steps) { send(GuideDefine::GUIDE_REMOVE_MASK, steps); }
    void registerSubComponent() { dispatchEvent(GuideDefine::GUIDE_REGISTER_SUB_COMPONENT); }

private:
    void send(Channel<GuideStep> channel, GuideSteps steps) {
        for (const auto& at : steps) {
            dispatchEvent(channel, at);
        }
    }
};

}  // namespace moonharbor::legacy
