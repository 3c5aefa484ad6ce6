/*
 * Both draws advance one 64-bit Mersenne Twister, so a seed repeats a run only if the calls come
 * in the same order.
 */
#include "engine/base/Random.h"

#include <random>

namespace moonharbor {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

// Defined here, where Generator is complete, as unique_ptr needs.
Random::~Random() = default;

int Random::between(int low, int high) {
    require(low <= high, "random range is empty");
    return std::uniform_int_distribution(low, high)(*generator_);
}

double Random::unit() {
    return std::uniform_real_distribution<double>()(*generator_);
}

}  // namespace moonharbor
