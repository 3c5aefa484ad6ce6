// The chance in a game. A seed gives the same throws with every compiler and library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace moonharbor::devserver {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::size_t below(std::size_t count) { return next() % count; }
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(below(1001)) / 1000;
    }

    /// One element of a range that is not empty.
    auto pick(const auto& items) { return items[below(std::size(items))]; }

    void shuffle(auto& items) {
        for (std::size_t count = std::size(items); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace moonharbor::devserver
