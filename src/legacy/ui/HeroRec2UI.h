// Shows one recommendation: its kind, a description and a strip of heroes that pages by threes.
#pragma once

#include <string>
#include <vector>

#include "core/ui/List.h"
#include "legacy/ui/HeroRecPopUp.h"

namespace moonharbor::legacy {

class HeroRec2UI : public HeroRecPopUp {
public:
    HeroRec2UI() : HeroRecPopUp("res/common/HeroRec2", "group.recDesc.desc") {}

    void setRec(std::string_view recType, const std::string& recDesc, std::vector<std::string> recHero);

private:
    void init() override;

    List& list_ = child<List>("group.heroList");
    std::vector<std::string> heroes_;  // one for each item
};

}  // namespace moonharbor::legacy
