/*
 * A picture of noise is saved as a PNG by this namespace's `Bitmap` and read back by both that
 * class and the engine's strip reader. The fixture writes the file anew for each test, once for
 * each value of the parameter. `readParts` puts the picture together from halved strips, while
 * `expected` premultiplies and halves it in one piece. The two must agree to the pixel, so strips
 * have to halve without seams. The second test shortens the file and asks for each part on its
 * own.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "artpack/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/PictureReader.h"
#include "support/engine/TempDir.h"

namespace moonharbor::artpack {
namespace {

using engine::Strip;

/// Tall enough for two parts, the second shorter, and narrow enough for several strips in each.
constexpr int kWidth = 300, kHeight = 1000;

/// With a true parameter, a picture that lets nothing through.
class PartedPngTest : public testing::TestWithParam<bool> {
protected:
    PartedPngTest() {
        const bool opaque = GetParam();
        // The fixed seed gives the same noise on each run.
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y) {
            // A row has three bands: black up to x = 19, noise with full alpha from 20 to 39, then
            // noise with random alpha, or full alpha if opaque.
            for (int x = 0; x < kWidth; ++x) {
                const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
                // Typed, because a plain 255 would make the conditional an int, which braces
                // refuse to narrow.
                const std::uint8_t solid = 255;
                // Rows that begin alike reach back across parts, unless each part stands alone.
                picture_.at(x, y) = x < 20 ? Pixel{0, 0, 0, opaque ? solid : std::uint8_t{0}}
                                           : Pixel{byte(), byte(), byte(), opaque || x < 40 ? solid : byte()};
            }
        }
        picture_.save(file_);
    }

    /// The parts read in the order given, each strip halved as often as asked, put together.
    engine::Bitmap readParts(std::initializer_list<int> parts, int halvings) const {
        // Shifting rounds down: one halving gives 150 by 500, three would give 37 by 125.
        engine::Bitmap whole = engine::Bitmap::filled(kWidth >> halvings, kHeight >> halvings, {});
        for (const int part : parts) {
            const bool complete = engine::readStrips(file_, part, [&](Strip strip) {
                for (int i = 0; i < halvings; ++i)
                    strip = strip.halved();
                EXPECT_EQ(strip.pictureHeight, whole.height);
                // `top` counts rows of the picture already halved, so it has to shrink along with
                // the pixels.
                for (int y = 0; y < strip.pixels.height; ++y) {
                    for (int x = 0; x < whole.width; ++x)
                        whole.at(x, strip.top + y) = strip.pixels.at(x, y);
                }
            });
            EXPECT_TRUE(complete) << "part " << part;
        }
        return whole;
    }

    /// Premultiplied, as the client keeps pictures.
    engine::Bitmap expected(int halvings) const {
        engine::Bitmap whole = engine::Bitmap::filled(kWidth, kHeight, {});
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto [red, green, blue, alpha] = picture_.at(x, y);
                // The division truncates: 200 at alpha 128 becomes 25600 / 255 = 100.
                const auto scaled = [&](unsigned channel) {
                    return static_cast<std::uint8_t>(channel * alpha / 255);
                };
                whole.at(x, y) = {scaled(red), scaled(green), scaled(blue), alpha};
            }
        }
        Strip strip{0, kHeight, std::move(whole)};
        for (int i = 0; i < halvings; ++i)
            strip = strip.halved();
        return strip.pixels;
    }

    // Declared before `file_`, whose initialiser asks it for the path.
    test::TempDir folder_;
    const std::string file_ = folder_.path() + "noise.png";
    Bitmap picture_{kWidth, kHeight};
};

TEST_P(PartedPngTest, AnyReaderSeesThePictureAndTheClientReadsItsPartsInAnyOrderAtAnySize) {
    EXPECT_EQ(engine::Bitmap::readHeader(file_)->opaque, GetParam());
    const Bitmap read = Bitmap::load(file_);
    for (int y = 0; y < kHeight; ++y) {
        // ASSERT stops at the first wrong pixel; EXPECT could print 300,000 failures.
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(read.at(x, y), picture_.at(x, y)) << x << ", " << y;
    }

    ASSERT_EQ(engine::countParts(file_), 2);
    for (int halvings = 0; halvings <= engine::kMostHalvings; ++halvings) {
        EXPECT_EQ(readParts({1, 0}, halvings).pixels, expected(halvings).pixels) << halvings << " halvings";
    }
}

TEST_P(PartedPngTest, APartCutOffIsDamagedAndTheOthersAreWhole) {
    const auto size = std::filesystem::file_size(file_);
    // A twentieth is little enough for the cut to stay within the second part.
    std::filesystem::resize_file(file_, size - size / 20);
    EXPECT_EQ(engine::countParts(file_), 2);
    EXPECT_FALSE(engine::readStrips(file_, 1, [](Strip) {}));
    EXPECT_TRUE(engine::readStrips(file_, 0, [](Strip) {}));
}

INSTANTIATE_TEST_SUITE_P(, PartedPngTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Opaque" : "Translucent"; });

}  // namespace
}  // namespace moonharbor::artpack
