// The table in the display area after a game: every seat's role, and how its player ended.
#pragma once

#include <optional>
#include <vector>

#include "modules/room/PlayerData.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class GameEndInfoUI : public BaseUI {
public:
    explicit GameEndInfoUI(std::vector<Player> list = {});

    /// Refills the table from the list, or from the last one given. Records without a seat are left out.
    void refreshData(std::optional<std::vector<Player>> list = {});
    void reset();

protected:
    void init() override { refreshData(); }

private:
    void fillRow(const Player& player);

    Control& seats_ = child("seats");
    std::vector<Player> list_;
};

}  // namespace moonharbor
