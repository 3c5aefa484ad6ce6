// The base of every screen that lists heroes: a strip of cards, the owned heroes first, filled one card a
// frame. What a touch on a card does is left to the hooks.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "core/managers/UIEffect.h"
#include "core/ui/List.h"
#include "legacy/hero/HeroDefine.h"
#include "legacy/hero/HeroListOptions.h"
#include "legacy/hero/HeroRecord.h"

namespace moonharbor::legacy {

class HeroListUI : public Control, public HasUIEffect {
public:
    enum class Mode { All, Recruited, Unrecruited };

    struct Separator {};
    /// An owned hero, one not owned, or the mark between the two kinds.
    using Entry = std::variant<HeroRecord, HeroDefine::Row, Separator>;

    struct Card : Control {
        using Control::Control;
        std::string heroName;  // empty on the separator
    };

    /// Those nearest to being recruited come first.
    static bool sortUnRecruited(const HeroDefine::Row& a, const HeroDefine::Row& b);
    static void setShowFlag(HeroListOptions::ShowFlag flag) {
        HeroListOptions::getInstance().showFlag = flag;
    }

    /// `heroName` is brought into view; a `career` of 0 lists them all.
    explicit HeroListUI(Mode mode = Mode::All, std::string heroName = {}, int career = 0);

    UI_EFFECT uiEffect() const override { return FIRST_TEMP_RAW; }
    void addStage() override;
    void clear() override;

    /// Queues the heroes anew, without emptying the strip.
    void refresh();
    void sortHeroes();
    void showHeroCnt();
    void addHeroToList(const Entry& entry);
    void refreshLvUp(Card& card, const HeroRecord& hero);

protected:
    void init() override;
    void onClose();

    /// The first two get every touch record of their card.
    virtual void onClickRecruitedHero(const TouchRecord&, Card&) {}
    virtual void onClickUnRecruitedHero(const TouchRecord&, Card&) {}
    virtual void onClickComposeHero(const ClickRecord&, Card&) {}
    virtual void refreshRecruitedHero(Card&) {}

    List& herolist_ = child<List>("herolist");

private:
    void addNextCard();
    void fillRecruited(Card& card, const HeroRecord& hero);
    void fillUnrecruited(Card& card, const HeroDefine::Row& hero);
    /// What both kinds of hero need once their card is filled; `lv` is 0 for one not owned.
    void finishCard(Card& card, int career, int lv);
    void registerWithGuide(Card& card, int lv);

    Mode mode_;
    std::string heroName_;
    int career_;
    std::deque<Entry> sortedHeroes_;  // still to be added
};

}  // namespace moonharbor::legacy
