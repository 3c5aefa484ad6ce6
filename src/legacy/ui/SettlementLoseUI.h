// The defeat page. It offers ways to grow stronger that suit the team's level; each leaves the battle for the
// main scene and opens its feature there.
#pragma once

#include <functional>
#include <string_view>

#include "legacy/config/SettlementConfig.h"
#include "legacy/ui/SettlementPage.h"

namespace moonharbor::legacy {

class SettlementLoseUI : public SettlementPage {
public:
    SettlementLoseUI();

    void setHeroes(Formation expedition) { formation_ = std::move(expedition); }
    /// Called after the page has closed through its button.
    void setCloseFun(std::function<void()> fun) { closeFun_ = std::move(fun); }
    /// A battle names its stage on either page, but this one has no title.
    void setTitle(std::string_view /*title*/, std::string_view /*difficulty*/ = {}) {}

    void onOpenHeroUI() { openFeature("oHeroLvUp"); }
    void onOpenSkillUI() { openFeature("oSkill"); }

private:
    void init() override;
    void layOutWays(const std::vector<SettlementConfig::Way>& ways);
    void runWay(const SettlementConfig::Way& way);
    void openFeature(std::string command);
    void onSure();

    Formation formation_;
    std::function<void()> closeFun_;
};

}  // namespace moonharbor::legacy
