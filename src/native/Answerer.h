// The one result handler of a native service. Answers reach it on a later frame, never inside the call
// that asked, and not at all once the service is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Scheduler.h"

namespace moonharbor::TZ {

template <class Result>
class Answerer {
public:
    using Handler = std::function<void(const Result&)>;

    void setHandler(Handler handler) { *handler_ = std::move(handler); }

    /// Goes to whichever handler is set when it is delivered.
    void answer(Result result) const {
        engine::Scheduler::getInstance().scheduleOnce(
            [slot = std::weak_ptr(handler_), result = std::move(result)] {
                const auto current = slot.lock();
                const Handler handler = current ? *current : nullptr;  // a copy: it may replace itself
                if (handler) handler(result);
            });
    }

private:
    std::shared_ptr<Handler> handler_ = std::make_shared<Handler>();
};

}  // namespace moonharbor::TZ
