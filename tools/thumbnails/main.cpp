// Draws the thumbnail of every catalogue picture and preset: a model wears the item, by the same rules that
// the game draws avatars with, and the region that matters is cut out.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "artpack/Bitmap.h"
#include "config/FaceConfig.h"
#include "config/FaceItemConfig.h"
#include "config/FaceLayers.h"
#include "config/FaceLooks.h"

namespace moonharbor {
namespace {

using artpack::Bitmap;
using enum FacePart;

constexpr int kWidth = 212;
constexpr int kHeight = 168;
constexpr float kCornerRadius = 18;
constexpr int kSamples = 4;  // per pixel and axis

/// The region of the canvas that a thumbnail shows.
struct View {
    // The centre of the region, in canvas units with y pointing up. The height follows from the
    // thumbnail's proportions: a width of 320 shows about 254 units of height.
    float x;
    float y;
    float width;
};

View viewOf(FacePart part) {
    switch (part) {
        case Eye:
        case EBrow: return {0, -50, 320};
        case Nose:
        case Mouth: return {0, -125, 220};
        case Ear: return {-140, -70, 280};
        case Glasses:
        case Expression:
        case Nevus:
        case FOrnament:
        case Beard: return {0, -85, 420};
        case Face: return {0, -60, 480};
        case Clothes: return {0, -262, 400};
        case Pose: return {20, -130, 560};
        case Hat: return {0, 90, 620};
        case Bg: return {0, 0, kFaceCanvas};
        default: return {0, -10, 780};
    }
}

// Dresses a model so that the item can be seen: the pose and background come off, some parts get a
// fixed companion piece, and the item itself goes on last.
FaceLook modelWearing(const FaceItem& item) {
    const FacePart part = item.part();
    const FaceVariant* variant = FaceItemConfig::findVariant(part, item.pic);
    // A picture without a variant falls to the male model, even for BHair.
    const bool female = variant && (variant->sx == FaceSex::Female || part == BHair);

    // These parts start from an empty look instead of a default one.
    const bool alone = part == Bg || part == Character || part == Clothes;
    FaceLook look = alone ? FaceLook{} : defaultLook(female ? FaceSex::Female : FaceSex::Male);
    look.takeOff(Pose);
    look.takeOff(Bg);
    if (part == FHair) look.takeOff(BHair);
    if (part == Face) look.wear(FHair, "F.Hair_9");
    if (part == Ear || part == EBrow || part == Nevus) look.wear(FHair, "F.Hair_6");
    if (part == Nose) look.wear(Mouth, "Mouth_1");
    look.wear(part, item.pic);
    look.dye(Bg, {160, 200, 250});
    look.dye(Clothes, female ? Rgb{255, 190, 215} : Rgb{170, 215, 255});
    return look;
}

/// Premultiplied, each channel from 0 to 1.
struct Paint {
    float red = 0, green = 0, blue = 0, alpha = 0;

    // Adding weighted colours like this is right only because they are premultiplied.
    void add(const Paint& other, float weight) {
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
        alpha += other.alpha * weight;
    }

    // Goes back to straight alpha by dividing it out: red 0.25 at alpha 0.5 becomes 128 with alpha
    // 128. Clear paint returns early, as there is nothing to divide by.
    artpack::Pixel toPixel() const {
        const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
        if (alpha == 0) return {};
        return {channel(red / alpha), channel(green / alpha), channel(blue / alpha), channel(alpha)};
    }
};

struct LoadedLayer {
    FaceLayer layer;
    // Only a reference, so the picture must outlive the layer.
    const Bitmap& picture;

    // The layer's position is the centre of its picture, and rows count downwards while y goes up.
    // In a picture 100 wide at x 20, the point x 30 falls in column 60, or 40 when mirrored. The
    // nearest pixel is taken as it is; smoothing comes from the many samples in draw.
    Paint at(float x, float y) const {
        const float column = (layer.mirrored ? layer.x - x : x - layer.x) + picture.width() / 2.f;
        const float row = layer.y - y + picture.height() / 2.f;
        // Tested before the casts, which would turn -0.5 into column 0.
        if (column < 0 || row < 0 || column >= picture.width() || row >= picture.height()) return {};
        const artpack::Pixel pixel = picture.at(static_cast<int>(column), static_cast<int>(row));
        const float alpha = pixel.alpha / 255.f;
        // Pixel and tint each count to 255, so their product is scaled by 255 twice and
        // premultiplied in the same step.
        const float unit = alpha / (255 * 255);
        return {pixel.red * layer.tint.red * unit, pixel.green * layer.tint.green * unit,
                pixel.blue * layer.tint.blue * unit, alpha};
    }
};

// Goes from the last layer, which lies on top, to the first. Each adds only what the layers above
// let through, and the walk ends at full cover: a half-clear layer over an opaque one gives
// weights 1 and 0.5, then stops.
Paint paintAt(const std::vector<LoadedLayer>& layers, float x, float y) {
    Paint paint;
    for (auto layer = layers.rbegin(); layer != layers.rend() && paint.alpha < 1; ++layer) {
        paint.add(layer->at(x, y), 1 - paint.alpha);
    }
    return paint;
}

/// The offsets count from the thumbnail's centre.
bool isInsideCorners(float right, float up) {
    // How far the point lies beyond the corner circles' centres, 88 across and 66 up; zero along
    // the straight edges. The point (100, 80) gives 12 and 14, and 340 exceeds 324, so it is
    // outside.
    const float x = std::max(std::abs(right) - (kWidth / 2.f - kCornerRadius), 0.f);
    const float y = std::max(std::abs(up) - (kHeight / 2.f - kCornerRadius), 0.f);
    return x * x + y * y <= kCornerRadius * kCornerRadius;
}

Bitmap draw(const std::vector<LoadedLayer>& layers, View view) {
    // Canvas units per thumbnail pixel, used for both axes so that nothing is stretched.
    const float scale = view.width / kWidth;
    Bitmap thumbnail(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            Paint paint;
            for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                const int across = sample % kSamples, down = sample / kSamples;
                // Samples sit in the middle of their sub-squares, at 0.125, 0.375, 0.625 and 0.875
                // of a pixel.
                const float right = column + (across + 0.5f) / kSamples - kWidth / 2.f;
                const float up = kHeight / 2.f - row - (down + 0.5f) / kSamples;
                // A skipped sample still counts in the fixed weight below, so a corner pixel with
                // 4 of 16 samples inside gets at most a quarter of full alpha. That smooths the
                // rounding.
                if (!isInsideCorners(right, up)) continue;
                paint.add(paintAt(layers, view.x + right * scale, view.y + up * scale),
                          1.f / (kSamples * kSamples));
            }
            thumbnail.at(column, row) = paint.toPixel();
        }
    }
    return thumbnail;
}

void drawThumbnails(const std::filesystem::path& root) {
    // Each file is loaded once and shared by all items. The layers hold references into this map,
    // which stay valid as it grows because std::map does not move its elements.
    std::map<std::string, Bitmap> pictures;
    for (const FaceItem& item : FaceConfig::items()) {
        if (item.part() == Discolour) continue;
        std::vector<LoadedLayer> layers;
        for (const FaceLayer& layer : layersOf(modelWearing(item))) {
            if (!pictures.contains(layer.file)) pictures.emplace(layer.file, Bitmap::load(root / layer.file));
            layers.push_back({layer, pictures.at(layer.file)});
        }
        const std::optional<std::string> file = pictureFile(item.part(), item.descIcon());
        // Ends the whole run; thumbnails saved before this item remain.
        if (!file) throw std::runtime_error("no file for the picture " + item.descIcon());
        draw(layers, viewOf(item.part())).save(root / *file);
    }
}

}  // namespace
}  // namespace moonharbor

// Exits with 2 on a wrong argument count and with 1 when drawing throws.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: moonharbor-thumbnails FOLDER_THAT_HOLDS_RES\n";
        return 2;
    }
    try {
        moonharbor::drawThumbnails(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
