// Announces a level-up of a hero or of the player's team: before and after, and up to five changes that slide
// in one after another. A tap then closes it, and the features that the team's new levels open follow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"

namespace moonharbor::legacy {

struct AttrChange {
    std::string name;                  // the attribute's key; "star" is the star count
    std::optional<std::string> cname;  // "战队等级" marks the team's level
    int src = 0;
    std::optional<int> dst;
};

struct LvUpRecord {
    std::optional<std::string> heroName;  // absent for the team
    std::vector<AttrChange> attrs;
    std::optional<std::string> effectName;  // "transfer", or a movement of the "LvUp" animation
};

class LvUpUI : public Control, public HasUIEffect {
public:
    /// Raised on the Master when the pop-up has closed.
    static constexpr Channel<LvUpRecord> LvUpUIEnd{"LvUpUIEnd"};

    LvUpUI(std::optional<std::string> heroName, std::vector<AttrChange> attrs,
           std::optional<std::string> effectName = {});

    UI_EFFECT uiEffect() const override { return FIRST_TEMP_RAW; }
    void addStage() override;

private:
    void init() override;
    void arrange();
    void fillLines();
    void collectFeatures(const AttrChange& teamLevel);
    void showCells();
    void slideIn(int number);
    void onReleased();

    Control& line(int number) const { return child("line" + std::to_string(number)); }
    int linesInUse() const;

    LvUpRecord record_;
    Control& src_ = child("src");
    Control& dst_ = child("dst");
    std::vector<int> newfunc_;  // ids of OpenLvConfig
    bool starUp_ = false;
    bool canRemove_ = false;
};

}  // namespace moonharbor::legacy
