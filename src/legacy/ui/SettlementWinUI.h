// The victory page: a banner or stars, and what the team and its heroes have won. The amounts count up until
// the page is touched. Building it hides the battle screen for good.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/ui/Label.h"
#include "legacy/item/Rewards.h"
#include "legacy/ui/SettlementPage.h"

namespace moonharbor::legacy {

class HeroGridS;

class SettlementWinUI : public SettlementPage {
public:
    /// The page built last, until it is cleared; else null.
    static SettlementWinUI* Instance();

    SettlementWinUI();

    /// These two show the button that closes the page.
    void initChapter() { addConfirmBtn(); }
    void addConfirmBtn() { child("main.chapterBtn").setVisible(true); }
    /// The button does nothing by itself.
    void addNextBtn() { child("main.nextBtn").setVisible(true); }

    void setTitle(std::string_view title) { child<Label>("main.title").setString(title); }
    /// Replaces the banner by three stars, and lights `num` of them one after another.
    void setStarNum(int num);
    /// The level and its progress are not shown, and `addMoney` only once the count-up is stopped.
    void setMaster(int lv, float percent, int rewardExp, int rewardMoney = 0, int addMoney = 0);
    /// Shows up to five items.
    void setReward(const Rewards& reward);
    /// `rewardExp` is each hero's.
    void setHeroes(Formation expedition, std::optional<int> rewardExp = {});
    /// Celebrates over that hero's row, and redraws the rows.
    void onHeroLvUp(std::string_view heroName);

private:
    struct TeamGain {
        int exp = 0;
        int money = 0;
    };

    struct HeroRow {
        std::string hero;           // empty while the row is not in use
        HeroGridS* cell = nullptr;  // a child of the row
        int place = 0;              // that the cell shows
    };

    void init() override;
    void hideBattleScreen();
    void lightStar(int number);
    Control& rowControl(std::size_t index) const;
    void drawHeroes();
    void drawHero(std::size_t index, int place);
    void stopCounting();

    Label& txtexp_ = child<Label>("main.master.txtexp");
    Label& txtmoney_ = child<Label>("main.master.txtmoney");

    std::optional<TeamGain> countingTeam_;
    Formation formation_;
    std::array<HeroRow, 4> rows_;
    std::optional<int> heroExp_;
    bool countingHeroes_ = false;
};

}  // namespace moonharbor::legacy
