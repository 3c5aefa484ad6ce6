// The lower half of the editor: the tabs, the category bar, the pages of cells and their dots. Cells are
// built when their page, or the one before it, is shown.
#pragma once

#include <functional>
#include <vector>

#include "core/ui/PageView.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/ScrollView.h"
#include "modules/face/FaceCatalogue.h"
#include "modules/face/FaceDefine.h"
#include "modules/face/ui/FaceItemUI.h"

namespace moonharbor {

class FaceCatalogueView : public Tracked {
public:
    struct Handlers {
        /// With the part of the category whose page shows.
        std::function<void(FacePart)> onPageShown;
        std::function<void(const FaceItemUI&)> onCellTapped;
    };

    /// Drives the children of `editor`, which owns the view. Nothing shows until a category is selected.
    FaceCatalogueView(Control& editor, const FaceCatalogue& catalogue, Handlers handlers);

    /// The selected category's part.
    std::optional<FacePart> smallType() const {
        return category_ ? std::optional(category_->part) : std::nullopt;
    }

    /// Every cell built so far.
    const std::vector<FaceItemUI*>& cells() const { return cells_; }

    /// Selects the part's tab and category, at its first page.
    void selectCategory(FacePart part);

private:
    void onTabChange(const SelectionRecord& change);
    void onCategoryChange(const SelectionRecord& change);
    void onEditorPage(const FlipRecord& flip);

    void enter(const FaceCategory& category);
    void showCategoryBig(const FaceDefine::Tab& tab);
    void showHItem(std::size_t position);
    void showPage(int page);
    void fillPage(int page);
    RadioButton& buttonOf(FacePart part) const;

    const FaceCatalogue& catalogue_;
    Handlers handlers_;
    RadioButtonGroup& tabs_;
    ScrollView& bar_;
    RadioButtonGroup& categories_;
    DisplayObject& highlight_;
    PageView& pages_;
    Control& dots_;

    const FaceCategory* category_ = nullptr;
    std::vector<FaceItemUI*> cells_;
};

}  // namespace moonharbor
