// Who is holding the push-to-talk button.
#pragma once

#include <vector>

#include "devserver/game/Table.h"

namespace moonharbor::devserver {

class Talkers {
public:
    enum class Audience { Everyone, Wolves };

    explicit Talkers(Table& table) : table_(table) {}

    /// Refused when five are talking already.
    void begin(const Player& player, Audience audience);
    void end(const Player& player);
    void endAll();

private:
    struct Talker {
        const Player* player;
        Audience audience;
    };

    void tell(Audience audience, const auto& message) const;

    Table& table_;
    std::vector<Talker> talkers_;
};

}  // namespace moonharbor::devserver
