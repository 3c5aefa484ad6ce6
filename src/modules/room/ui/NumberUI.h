// The badge with a player's seat number: in one style for my own seat and another for the rest.
#pragma once

#include <optional>

#include "modules/room/PlayerData.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class NumberUI : public BaseUI {
public:
    enum class Background { Plain, Wolf, Police, Abandon };

    explicit NumberUI(const Player* player = nullptr);

    /// Shows the player's number without a background; nothing for null, or for a player without a seat.
    void setData(const Player* player);
    void reset();

    void bgShow(bool visible, Background background = Background::Plain);

    /// The sheriff's background, when the player is the sheriff.
    void setPolice();
    void setAbandon() { bgShow(true, Background::Abandon); }

private:
    std::string_view key() const { return mine_ ? "my" : "other"; }

    bool mine_ = true;
    std::optional<SHERIFF_TYPE> sheriff_;
};

/// Puts the player's badge into `parent`, above what is there.
inline void addNumber(Control& parent, const Player& player, Vec2 position, float scale = 1) {
    NumberUI& number = parent.addChild(make<NumberUI>(&player));
    number.setPosition(position);
    number.setScale(scale);
}

}  // namespace moonharbor
