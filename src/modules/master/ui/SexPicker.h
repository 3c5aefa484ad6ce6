// The setup's choice of sex: two buttons, and for each sex a panel that shows its figure large beside the
// other small. Switching swaps the two figures' sizes before the other panel takes over.
#pragma once

#include <array>

#include "core/ui/Controls.h"
#include "modules/master/MasterDefine.h"

namespace moonharbor {

class SexPicker {
public:
    using Sex = MasterDefine::Sex;

    /// Works on controls of `screen`, which owns the picker.
    explicit SexPicker(Control& screen);

    /// Listens to the controls and shows `sex` at once. The screen must have an owner by now.
    void start(Sex sex);

    Sex sex() const { return sex_; }
    void setSex(Sex sex);

private:
    /// Where a figure goes, as its panel gives way: `dx` counts from the large figure's place.
    struct Move {
        float scale;
        float dx;
    };

    struct Side {
        Side(Control& screen, Sex sideSex, const std::string& panelName, const std::string& buttonName,
             Move bigExit, Move smallExit);

        Sex sex;
        Button& button;
        Image& icon;
        Control& panel;
        Image& big;
        Image& small;
        Image& smallMask;
        Control& sign;
        Move bigMove;
        Move smallMove;
        Vec2 bigPos;
        Vec2 smallPos;
    };

    void choose(Sex sex);
    /// Shows the chosen panel with everything at rest.
    void settle();

    Control& screen_;
    std::array<Side, 2> sides_;
    Sex sex_ = MasterDefine::SEX_FEMALE;
};

}  // namespace moonharbor
