// The team card: another player's team and formation, with a button that starts giving that player flowers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Control.h"
#include "core/managers/UIEffect.h"

namespace moonharbor::legacy {

struct EnemyData;

struct TeamRecord {
    struct Member {
        std::string name;  // the hero's key; empty for an empty place
        int lv = 1;
        int quality = 1;
    };

    /// From a card that the server has sent.
    static TeamRecord of(const EnemyData& card, std::string index);

    std::string name;
    int lv = 0;
    int rank = 0;
    int win = 0;
    std::string guild;
    int fightVal = 0;
    std::optional<int> flowerCount;
    std::vector<Member> fightList;
    std::optional<int> icon;  // the body portrait
    std::optional<int> bodyId;
    std::optional<std::string> index;  // names the player in the flower request; else the rank does
};

class TeamTipsUI : public Control, public HasUIEffect {
public:
    explicit TeamTipsUI(std::optional<TeamRecord> team = {});

    /// A record without an `icon` is given its `bodyId` as one.
    void refreshInfo(TeamRecord& team, int flowerFromType = 0);
    void refreshInfo(TeamRecord&& team, int flowerFromType = 0) { refreshInfo(team, flowerFromType); }

    UI_EFFECT uiEffect() const override { return THIRD_TEMP; }
    bool touch(TouchRecord& record) override;

private:
    void init() override;
    void showFormation(const std::vector<TeamRecord::Member>& members);
    void onGiveFlower();

    std::string index_ = "0";
    int flowerFromType_ = 0;
};

}  // namespace moonharbor::legacy
