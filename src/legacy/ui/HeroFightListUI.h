// The base of the screens on which a line-up is put together before a fight: three fighters and an assist
// hero, placed by taps in the hero list and rearranged by drags, against the opponent's four. The opener runs
// init(goName) once; a concrete screen fills in the hooks. Slots count from 1.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/managers/UIEffect.h"
#include "core/ui/Button.h"
#include "core/ui/List.h"
#include "legacy/display/BitmapFontNode.h"
#include "legacy/hero/FightLineUp.h"
#include "legacy/ports/Fight.h"
#include "legacy/ui/FormationFigures.h"

namespace moonharbor::legacy {

class HeroFightListUI : public Control, public HasUIEffect {
public:
    static constexpr int kSlots = FightLineUp::kSlots;

    using LineUp = FightLineUp::Names;
    using EnemyLineUp = std::array<std::optional<HeroRecord>, kSlots>;

    explicit HeroFightListUI(EnemyLineUp enemies = {}, bool assistOpened = true);

    /// The screen made last, or null.
    static HeroFightListUI* Instance();

    bool isAssistOpened;   // a fight needs an assist hero
    bool isGuide = false;  // a tutorial's fight, which may start with any fighter

    /// "save" shows the button `save` in place of `fight`. A screen that another may cover calls this from
    /// its own init(), because the screen manager then builds it anew.
    void init(std::string_view goName);

    /// From now on the screen edits `list` itself. `limit` holds the slots that this fight bars.
    void resetHeroFightList(std::shared_ptr<LineUp> list, std::vector<int> limit = {});
    void setEnemyFightList(EnemyLineUp enemyList);
    /// Appends the player's first four heroes.
    static void setDefaultHeroList(LineUp& list);
    void setFightEnabled(bool value) { fight_.setEnabled(value); }
    void closeUI();

    /// Answers the running scene when that is a fight already.
    Scene& toFightScene(std::optional<int> fightType = {}, ItemCmd::Args args = {});
    static Scene& returnToMainScene();

    int getHeroFightListCnt() const { return heroFightList.filledSlots(); }
    int getFightHeroCnt() const { return getHeroFightListCnt(); }
    bool isInFightList(std::string_view hero) const { return heroFightList.slotOf(hero).has_value(); }
    int getAllFight() const { return heroFightList.power(); }
    int getOpenNum() const { return heroFightList.usableSlots(); }
    static bool checkOpenLv(int id) { return !FightLineUp::closedUntil(id); }
    bool checkLimitGrid(int id) const { return !heroFightList.isBarred(id); }
    static std::vector<HeroRecord> getHeroList();
    /// Tells the player what is missing.
    bool canFight() const;

    /// Places the hero in the marked slot, or takes it out of the line-up.
    void clickHero(const std::string& hero);
    void swapFightList(int a, int b) { heroFightList.swap(a, b); }
    void deleteFightHero(std::string_view hero) { heroFightList.remove(hero); }

    /// Redraws every slot, and restarts the figures of those named, or of all.
    void showFightList(std::optional<int> index1 = {}, std::optional<int> index2 = {});
    void showHeroes();
    void refreshHeroList();
    static void setLvIcon(const Control& item, int lv);
    static void setCareerIcon(const Control& item, std::optional<int> id);
    void removeHeroSprite(int index);
    static void jumpAction(DisplayObject& ctrl);

    // These take the keys of FormationFigures.
    void playArm(int index) { figures_.play(index); }
    void stopArm(int index) { figures_.stop(index); }
    const FormationFigures& figures() const { return figures_; }
    const BitmapFontNode& powerNumber() const { return *power_; }

    UI_EFFECT uiEffect() const override { return FIRST_TEMP; }
    void addStage() override;
    void clear() override;

protected:
    virtual void doClose() {}
    virtual void refreshListItem(Control& /*item*/, const HeroRecord& /*hero*/) {}
    /// A filled slot is redrawn; `isAction` when it alone has changed.
    virtual void addHeroSprite(int /*index*/, const std::string& /*hero*/, bool /*isAction*/) {}

    // The steps of starting a fight, in order. From doFightFinal() on, the screen has been cleared.
    virtual void sendFightMsg() {}
    virtual void setMonsters() {}
    virtual void doFightFinal() {}
    virtual void onFightInit() {}
    virtual void onFightEnd() {}
    virtual void onFightDie() {}

    FightLineUp heroFightList;
    EnemyLineUp enemyFightList;
    std::map<std::string, Weak<Control>> heroGridList;  // the hero list's items
    std::vector<HeroRecord> fightHeroes;                // of the line-up, once the fight starts
    std::vector<HeroRecord> monsters;

private:
    struct Drag {
        float firstX = 0;
        float lastX = 0;
    };

    using Control::init;

    Control& ownSlot(int n) const { return fighter_.child("hero" + std::to_string(n)); }
    std::optional<int> slotUnder(Vec2 point) const;

    void addBackground();
    void addPowerNumber();
    void listen();
    void drawOwnSlot(int n);
    void addListItem(const HeroRecord& hero);

    void onSlotTouch(const TouchRecord& record);
    std::optional<Drag> endDrag();
    void drop(Vec2 point, Drag drag);

    void onFight();
    void doFight();
    void doTeamFight();

    Control& fighter_ = child("fighter");
    List& list_ = child<List>("herolist");
    Button& fight_ = child<Button>("fight");
    std::shared_ptr<BitmapFontNode> power_ = std::make_shared<BitmapFontNode>("res/common/zdl.fnt");
    FormationFigures figures_;

    std::optional<int> loadno_;  // the slot that the next tapped hero goes to
    int touchNo_ = 1;            // the slot dragged last
    std::optional<Drag> drag_;
};

}  // namespace moonharbor::legacy
