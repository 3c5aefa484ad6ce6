// The heroes that the player owns. Whoever hosts the game feeds it; screens only read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "legacy/hero/HeroRecord.h"

namespace moonharbor::legacy {

class Hero : public Service<Hero> {
public:
    using Heroes = std::map<std::string, HeroRecord, std::less<>>;

    /// Absent for an unknown key.
    static std::optional<std::string_view> getCNameByName(std::string_view name);
    /// Empty for an unknown key.
    static std::string_view getAttrCName(std::string_view key);
    /// By level, then stars, both descending, then name.
    static bool sortRecruitedHero(const HeroRecord& a, const HeroRecord& b);

    /// Adds or replaces a hero. A missing career or quality is taken from its definition.
    void setHero(HeroRecord hero);
    void removeAllHeroes() { heroes_.clear(); }

    const Heroes& heroes() const { return heroes_; }
    /// Null when the player does not own it.
    const HeroRecord* getHero(std::string_view name) const;
    int getHeroCount() const { return static_cast<int>(heroes_.size()); }
    std::vector<HeroRecord> getSortedHeroes() const;

    /// The session token of the HTTP game API.
    const std::string& getToken() const { return token_; }
    void setToken(std::string token) { token_ = std::move(token); }

private:
    Heroes heroes_;
    std::string token_;
};

}  // namespace moonharbor::legacy
