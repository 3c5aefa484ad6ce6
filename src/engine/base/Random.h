// The run's one random source, seeded from outside so that a run can be replayed.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/base/Service.h"

namespace moonharbor {

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// Uniform in [low, high].
    int between(int low, int high);

    /// Uniform in [0, 1).
    double unit();

    /// One element of a non-empty array, vector or span.
    const auto& pick(const auto& items) { return items[between(0, static_cast<int>(std::size(items)) - 1)]; }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace moonharbor
