// The card that describes an item or a skill group while a finger rests on its cell. A scene has at most one,
// which is built at first need and then only refilled, shown and hidden.
#pragma once

#include "legacy/ui/CommonGrid.h"

namespace moonharbor::legacy {

namespace SkillGroupConfig {
struct Row;
}

class ItemTips : public Control {
public:
    /// `pos` is the cell's top-left corner in the space of the scene's root screen.
    static void show(const CommonGrid& grid, Vec2 pos);
    static void hide();
    /// The current scene's tip, or null.
    static ItemTips* Instance();

    ItemTips();

    /// A cell that has shown no item or skill changes nothing.
    void refresh(const CommonGrid& grid, Vec2 pos);

private:
    void init() override;
    void place(Size cell, Vec2 pos);
    void showSkillGroup(const SkillGroupConfig::Row& group);
    void setTexts(std::string_view title, std::string_view description, std::string_view damage = {});

    CommonGrid& cell_ = CommonGrid::bind(child("xem"));
};

}  // namespace moonharbor::legacy
