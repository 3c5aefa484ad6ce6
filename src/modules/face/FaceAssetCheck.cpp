/*
 * Compares the wardrobe tables with each other and with the picture files, and reports in lines of
 * text. findWardrobeFaults() loads the pictures of the part attributes and the catalogue, then
 * looks up the attribute rows that catalogue and presets rely on. describeDye() prints what the
 * two tables hold for one id. Nothing stops at the first fault.
 */
#include "modules/face/FaceAssetCheck.h"

#include <fmt/core.h>

#include "config/FaceCharacterConfig.h"
#include "config/FaceConfig.h"
#include "config/FaceItemConfig.h"
#include "config/FacePalette.h"
#include "engine/render/TextureCache.h"

namespace moonharbor {

std::vector<std::string> findWardrobeFaults() {
    std::vector<std::string> faults;
    // A picture without a file name and a file that fails to load give the same line; the name is
    // tested first, since the load dereferences it.
    const auto checkFile = [&faults](FacePart part, std::string_view picture) {
        const auto file = pictureFile(part, picture);
        if (!file || !engine::TextureCache::getInstance().addImage(*file)) {
            faults.push_back(fmt::format("{} cannot be loaded", picture));
        }
    };
    const auto checkRow = [&faults](FacePart part, std::string_view picture) {
        if (!FaceItemConfig::findVariant(part, picture))
            faults.push_back(fmt::format("{} has no attributes", picture));
    };

    for (const FacePartAttributes& attributes : FaceItemConfig::parts()) {
        for (const FaceVariant& variant : attributes.b) {
            checkFile(attributes.part, variant.n);
        }
    }
    for (const FaceItem& item : FaceConfig::items()) {
        if (item.part() == FacePart::Discolour) continue;
        checkFile(item.part(), item.descIcon());
        if (item.part() != FacePart::Character) checkRow(item.part(), item.pic);
        if (item.part() == FacePart::FHair)
            checkRow(FacePart::Shadow, companionPicture(FacePart::Shadow, item.pic));
    }
    for (const FacePreset& preset : FaceCharacterConfig::presets()) {
        for (const FacePresetSlot& slot : preset.slots) {
            // Only the row is looked up here; the first loop loads the pictures of the variants
            // that the attributes list.
            checkRow(slot.part, slot.n);
        }
    }
    return faults;
}

std::vector<std::string> describeDye(int id) {
    std::vector<std::string> lines;
    // Goes through the whole palette; an id in neither table gives an empty result.
    for (const auto& [colourId, category, order, rgb] : builtInPalette()) {
        if (colourId != id) continue;
        lines.push_back(
            fmt::format("{}: category {}, colour {} {} {}", id, category, rgb.red, rgb.green, rgb.blue));
    }
    if (const FaceItem* row = FaceConfig::findById(id)) {
        lines.push_back(fmt::format("{}: {}, coin {}, price {}", id, row->pic,
                                    static_cast<int>(row->coinType), row->price));
    }
    return lines;
}

}  // namespace moonharbor
