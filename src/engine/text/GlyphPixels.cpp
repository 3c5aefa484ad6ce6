/*
 * Works on whole bitmaps in memory, reading a source and returning a new picture, so no step sees
 * its own output. Resizing gathers weighted source pixels as floats and rounds once at the end,
 * with the weights worked out separately for each axis. Blurs and silhouettes read only alpha and
 * write it to all four channels.
 */
#include "engine/text/GlyphPixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace moonharbor::engine {
namespace {

using Channels = std::array<float, 4>;

Channels channelsOf(Color color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
            static_cast<float>(color.a)};
}

Color colorOf(const Channels& sum) {
    const auto level = [](float value) {
        // Adding a half before the cast cuts off the fraction rounds to the nearest level. The
        // clamp comes first, since casting a float outside the range of a byte is undefined.
        return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
    };
    return {level(sum[0]), level(sum[1]), level(sum[2]), level(sum[3])};
}

void addTo(Channels& sum, Color color, float weight) {
    const Channels channels = channelsOf(color);
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += channels[i] * weight;
}

/// The source's pixels, as weights, that the target pixel `at` of `count` covers along one axis.
template <class Visit>
void coveredSpan(int at, int count, int sourceCount, const Visit& visit) {
    // Weights are shares of the step, so they add up to 1. From 5 pixels to 2 the step is 2.5:
    // target 0 takes 0.4 of pixels 0 and 1 and 0.2 of pixel 2, which it covers by half.
    const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
    const float from = static_cast<float>(at) * step;
    const float to = from + step;
    for (int i = static_cast<int>(from); i < std::min(static_cast<int>(std::ceil(to)), sourceCount); ++i) {
        const float overlap = std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i));
        if (overlap > 0) visit(i, overlap / step);
    }
}

/// The source's nearest pixels to the centre of the target pixel `at` of `count`, as weights.
template <class Visit>
void nearestPair(int at, int count, int sourceCount, const Visit& visit) {
    // Pixel centres lie at halves, hence the 0.5 added and taken off again. From 2 pixels to 4,
    // target 1 has its centre at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1. At equal
    // sizes the share is 0, which copies the pixel.
    const float centre =
        (static_cast<float>(at) + 0.5f) * static_cast<float>(sourceCount) / static_cast<float>(count) - 0.5f;
    // Keeps targets beyond the outermost centres on the edge pixel, so that nothing outside the
    // source is read.
    const float clamped = std::clamp(centre, 0.f, static_cast<float>(sourceCount - 1));
    const int low = static_cast<int>(clamped);
    const int high = std::min(low + 1, sourceCount - 1);
    const float share = clamped - static_cast<float>(low);
    visit(low, 1 - share);
    if (high != low) visit(high, share);
}

}  // namespace

Color coverage(int value) {
    const auto level = static_cast<std::uint8_t>(value);
    return {level, level, level, level};
}

Bitmap boxBlur(const Bitmap& source, int reachX, int reachY) {
    Bitmap blurred = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            int sum = 0;
            for (int v = std::max(y - reachY, 0); v <= std::min(y + reachY, source.height - 1); ++v) {
                for (int u = std::max(x - reachX, 0); u <= std::min(x + reachX, source.width - 1); ++u) {
                    sum += source.at(u, v).a;
                }
            }
            // Divides by the whole box even where the edge cuts it off, so what lies outside
            // counts as transparent. With a reach of 1 both ways, the corner of an opaque picture
            // sums four pixels: 1020 / 9 gives 113.
            blurred.at(x, y) = coverage(sum / ((2 * reachX + 1) * (2 * reachY + 1)));
        }
    }
    return blurred;
}

Bitmap resized(const Bitmap& source, int width, int height) {
    Bitmap target = Bitmap::filled(width, height, {0, 0, 0, 0});
    // Without pixels there is nothing to blend, and the clamp in nearestPair() would get an upper
    // bound below its lower one.
    if (source.width == 0 || source.height == 0) return target;
    const auto alongX = [&](int x, const auto& visit) {
        // Each axis chooses for itself, so a picture can shrink in width while it grows in height.
        if (width < source.width) return coveredSpan(x, width, source.width, visit);
        nearestPair(x, width, source.width, visit);
    };
    const auto alongY = [&](int y, const auto& visit) {
        if (height < source.height) return coveredSpan(y, height, source.height, visit);
        nearestPair(y, height, source.height, visit);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            alongY(y, [&](int v, float rowWeight) {
                alongX(x, [&](int u, float weight) { addTo(sum, source.at(u, v), rowWeight * weight); });
            });
            target.at(x, y) = colorOf(sum);
        }
    }
    return target;
}

Bitmap framed(const Bitmap& source, int border) {
    Bitmap target = Bitmap::filled(source.width + 2 * border, source.height + 2 * border, {0, 0, 0, 0});
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(source.pixels.begin() + static_cast<std::ptrdiff_t>(y) * source.width, source.width,
                    &target.at(border, y + border));
    }
    return target;
}

Bitmap silhouetteOf(const Bitmap& source, float stroke, int border) {
    Bitmap silhouette = Bitmap::filled(source.width + 2 * border, source.height + 2 * border, coverage(0));
    // The border must be at least this reach, or the discs of the outermost pixels would be
    // written outside the target. A stroke of 0 leaves just the pixel itself, at its own alpha.
    const int reach = static_cast<int>(std::ceil(stroke));
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const float alpha = source.at(x, y).a;
            if (alpha == 0) continue;
            for (int v = -reach; v <= reach; ++v) {
                for (int u = -reach; u <= reach; ++u) {
                    // A disc of radius `stroke`, its rim smoothed over a pixel.
                    const float share = std::clamp(
                        stroke + 1 - std::hypot(static_cast<float>(u), static_cast<float>(v)), 0.f, 1.f);
                    // Overlapping discs keep the stronger coverage instead of adding up. With a
                    // stroke of 1.5, an alpha of 200 gives 100 at a distance of 2, where the share
                    // is 0.5.
                    Color& pixel = silhouette.at(x + border + u, y + border + v);
                    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so it rounds as lround
                    pixel = coverage(std::max<int>(pixel.a, static_cast<int>(alpha * share + 0.5f)));
                }
            }
        }
    }
    return silhouette;
}

}  // namespace moonharbor::engine
