// One hero as a player has raised it. Another player's hero comes with only a name, a quality and a level.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace moonharbor {
class Label;
}

namespace moonharbor::legacy {

struct HeroRecord {
    struct Strength {
        int transferLv = 0;
    };

    std::string name;
    std::optional<int> career;   // an owned hero always has one
    std::optional<int> quality;  // stars; likewise
    int lv = 1;
    int exp = 0;
    std::optional<Strength> strength;
    std::map<int, int> skillLevels;  // by skill group; 1 where absent

    /// Above 0, also at the highest level.
    int getExpForNextLv() const;
    int getFight() const;
    /// Writes the display name in the colour of the quality, which reads on a dark or a light ground.
    void showHeroNameLabel(Label& label) const;
};

}  // namespace moonharbor::legacy
