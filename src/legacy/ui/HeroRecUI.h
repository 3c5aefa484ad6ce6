// Lists recommended heroes, each with its skills and a note, under a description.
#pragma once

#include <string>
#include <vector>

#include "core/ui/List.h"
#include "legacy/ui/HeroRecPopUp.h"

namespace moonharbor::legacy {

class HeroRecUI : public HeroRecPopUp {
public:
    struct Entry {
        int recType = 1;  // picks the layout's template "item<recType>"
        std::string hero;
        std::vector<int> skill;  // up to four skill groups, all of which must exist
        std::string desc;
    };

    HeroRecUI();

    void setRec(const std::string& desc, const std::vector<Entry>& heroList);
    /// Appends to the current list.
    void setHeroList(const std::vector<Entry>& list);
    /// From now on entries go to a taller list, which takes the place of the description.
    void useSecondList();

private:
    SkinPtr itemSkin(int recType) const;
    void addEntry(const Entry& entry);

    List* list_ = &child<List>("heroList");
};

}  // namespace moonharbor::legacy
