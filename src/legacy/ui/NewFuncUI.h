// Announces one feature that has just opened, with a button that leads to it. Any tap closes it, and the next
// feature of the list follows.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"
#include "legacy/config/OpenLvConfig.h"

namespace moonharbor::legacy {

class NewFuncUI : public Control, public HasUIEffect {
public:
    static constexpr const char* kPath = "src/ui/NewFuncUI";

    /// Ids of OpenLvConfig, used up from the end by this pop-up and those that follow.
    using Ids = std::shared_ptr<std::vector<int>>;

    explicit NewFuncUI(Ids ids);

    UI_EFFECT uiEffect() const override { return FIRST_TEMP_RAW; }
    void clear() override;

private:
    void init() override;
    void showFeature();
    void onReleased(const TouchRecord& record);

    Ids ids_;
    const OpenLvConfig::Row* row_;  // null for an unknown id
    Control& go_ = child("go");
    std::weak_ptr<engine::Node> blink_;  // on the feature's building in the main scene
};

}  // namespace moonharbor::legacy
