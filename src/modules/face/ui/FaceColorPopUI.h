// The swatches of one part. A tap applies its colour at once; there is nothing to confirm.
#pragma once

#include <vector>

#include "core/ui/PageView.h"
#include "modules/face/ui/FaceColorItemUI.h"
#include "modules/face/ui/FacePopUI.h"

namespace moonharbor {

class FaceColorPopUI : public FacePopUI {
public:
    static constexpr std::string_view kName = "colorPop";

    FaceColorPopUI(FaceUI& top, FacePart part, std::vector<PaletteColor> colorList);

private:
    void init() override;
    void onEditorPage(const FlipRecord& flip) { showPage(flip.currentUnit); }
    void showPage(int page);
    void fillPage(int page);
    void changeSelectedColor(const PaletteColor& colour);
    void tickColorInUse();

    FacePart part_;
    std::vector<PaletteColor> colorList_;
    std::vector<FaceColorItemUI*> swatches_;
    PageView& pages_ = child<PageView>("colorPop.editor");
    Control& dots_ = child("colorPop.pageNum");
};

}  // namespace moonharbor
