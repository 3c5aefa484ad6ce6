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

class PartedPngTest : public testing::Test {
protected:
    PartedPngTest() {
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
                // Rows that begin alike reach back across parts, unless each part stands alone.
                if (x >= 20)
                    picture_.at(x, y) = {byte(), byte(), byte(), x < 40 ? std::uint8_t{255} : byte()};
            }
        }
        picture_.save(file_);
    }

    /// The parts read in the order given, each strip halved as often as asked, put together.
    engine::Bitmap readParts(std::initializer_list<int> parts, int halvings) const {
        engine::Bitmap whole = engine::Bitmap::filled(kWidth >> halvings, kHeight >> halvings, {});
        for (const int part : parts) {
            const bool complete = engine::readStrips(file_, part, [&](Strip strip) {
                for (int i = 0; i < halvings; ++i)
                    strip = strip.halved();
                EXPECT_EQ(strip.pictureHeight, whole.height);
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

    test::TempDir folder_;
    const std::string file_ = folder_.path() + "noise.png";
    Bitmap picture_{kWidth, kHeight};
};

TEST_F(PartedPngTest, AnyReaderSeesThePictureAndTheClientReadsItsPartsInAnyOrderAtAnySize) {
    const Bitmap read = Bitmap::load(file_);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(read.at(x, y), picture_.at(x, y)) << x << ", " << y;
    }

    ASSERT_EQ(engine::countParts(file_), 2);
    for (int halvings = 0; halvings <= engine::kMostHalvings; ++halvings) {
        EXPECT_EQ(readParts({1, 0}, halvings).pixels, expected(halvings).pixels) << halvings << " halvings";
    }
}

TEST_F(PartedPngTest, APartCutOffIsDamagedAndTheOthersAreWhole) {
    const auto size = std::filesystem::file_size(file_);
    std::filesystem::resize_file(file_, size - size / 20);
    EXPECT_EQ(engine::countParts(file_), 2);
    EXPECT_FALSE(engine::readStrips(file_, 1, [](Strip) {}));
    EXPECT_TRUE(engine::readStrips(file_, 0, [](Strip) {}));
}

}  // namespace
}  // namespace moonharbor::artpack
