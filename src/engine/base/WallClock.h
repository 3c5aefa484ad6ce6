// The device's date and time. The source is handed in, so a test or --clock can set it.
#pragma once

#include <ctime>
#include <functional>
#include <utility>

#include "engine/base/Service.h"

namespace moonharbor {

class WallClock : public Service<WallClock> {
public:
    /// Gives Unix time in seconds.
    using Source = std::function<double()>;

    explicit WallClock(Source source) : source_(std::move(source)) {}

    double seconds() const { return source_(); }
    std::time_t now() const { return static_cast<std::time_t>(seconds()); }
    std::tm localTime() const { return toLocal(now()); }

    static std::tm toLocal(std::time_t time) {
        std::tm local{};
        localtime_r(&time, &local);
        return local;
    }

private:
    Source source_;
};

}  // namespace moonharbor
