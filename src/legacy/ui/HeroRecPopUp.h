// What the two pop-ups that recommend heroes share: a formatted description, hero items that lead to the
// hero's fragments, and closing on a touch outside.
#pragma once

#include <string>
#include <string_view>

#include "core/managers/UIEffect.h"
#include "core/ui/RichText.h"

namespace moonharbor::legacy {

class HeroRecPopUp : public Control, public HasUIEffect {
public:
    /// Takes the hero's key.
    static constexpr std::string_view kFragmentScreen = "src/modules/hero/ui/HeroFragUI";

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }
    bool touch(TouchRecord& record) override;

    /// `desc` is markup.
    void setDesc(const std::string& desc);

protected:
    /// `layout` names both the layout and the sheet; `descPath` is the label that the description replaces.
    HeroRecPopUp(const std::string& layout, std::string_view descPath);

    static void showHero(const Control& item, std::string_view heroName);
    static void openFragments(std::string_view heroName);

private:
    RichText& desc_;
};

}  // namespace moonharbor::legacy
