// The base of the panels that show a day's ballot. A tally is stacked from the bottom up: the abstainers,
// a row for each player with votes, the outcome, and the day.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/room/GameData.h"
#include "modules/room/VoteTally.h"
#include "modules/room/ui/NumberUI.h"

namespace moonharbor {

class BaseGameInfoUI : public BaseUI {
public:
    BaseGameInfoUI();

    void reset();

    /// A seat badge on its background, which is the sheriff's for the sheriff; blank for null.
    static std::shared_ptr<NumberUI> createNumber(const Player* player = nullptr);

    /// Builds the group's tally into `parent`, gives `parent` its size, and answers it. `list` takes the
    /// place of the group's votes.
    Control& createOneDaytimeInfo(Control& parent, const ProcessGroup& group,
                                  const std::optional<std::vector<VoteEntry>>& list = {}) const;

    /// The same with a made-up ballot of twelve players, for looking at the layout.
    Control& test(Control& parent) const;

protected:
    void initUI() override;

private:
    class TallyBuilder;
};

}  // namespace moonharbor
