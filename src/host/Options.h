// The client's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "native/Device.h"
#include "platform/Settings.h"

namespace moonharbor {

struct Options {
    std::optional<DevicePlatform> device;
    std::string dataDir;
    Settings settings;
    std::optional<int> clock;  ///< minutes since local midnight
    std::optional<Size> size;
    std::optional<std::uint64_t> seed;

    /// Absent when the command line only asked for help, which has then been printed. A bad option throws
    /// std::runtime_error with one line that says what is wrong.
    static std::optional<Options> parse(int argc, const char* const* argv);
};

}  // namespace moonharbor
