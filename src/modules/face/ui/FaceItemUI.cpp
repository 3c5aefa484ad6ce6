#include "modules/face/ui/FaceItemUI.h"

namespace moonharbor {
namespace {

constexpr Rect kPictureArea{5.5f, 97, 215, 168};

}  // namespace

FaceItemUI::FaceItemUI(FacePart part, const FaceItem* row)
    : FaceCell("res/face/FaceItemSmallSkin", "res/face/FaceItemSmall.plist"), part_(part), row_(row) {
    name = row ? row->pic : partKey(part);
    std::erase(name, '.');  // dots separate the names of a path
    showInBar("nothing", !row);
    if (row) showThumbnail(*row, kPictureArea);
}

}  // namespace moonharbor
