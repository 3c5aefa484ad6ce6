// One seat: who sits there, what I may know of that player, and the passing marks of the current phase.
// It keeps no game state; refreshData redraws it from the roster's record at its number.
// `endClear` has no caller: at the end of a game each seat is redrawn from the roster, with the cards the
// player may see. A room that turns every seat's card face up once the game is over would call it on each
// seat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/room/PlayerData.h"
#include "modules/room/ui/BaseUI.h"
#include "modules/room/ui/PickKind.h"

namespace moonharbor {

class NumberUI;

class SeatUI : public BaseUI {
public:
    enum class Background { Empty, Matching };
    enum class Overlay { Plain, Guarded };

    explicit SeatUI(int pos = 0);

    /// Clears every mark but the speaking ring and the kill badges, and draws the seated player.
    void refreshData();
    void resetSeat();

    int getPos() const { return pos_; }

    /// The record last drawn, or else the roster's; null for an empty seat.
    const Player* getPlayer();

    /// Of the record last drawn; absent for an empty seat.
    std::optional<std::string> getPlayerId() const;

    /// With `total` seconds, a ring runs down from the share that they are of `maxDt` (by default a full
    /// speech); without, the seat is only made ready to show its voice bars.
    void speakCountDown(bool start, std::optional<int> total = {}, std::optional<int> maxDt = {});
    void speakVoiceVisible(bool visible);

    void setTalked(bool visible) { show("talked", visible); }

    /// True draws the mark in colour, false in grey.
    void setTalkedIconGray(bool lit);

    void setSelectedIcon(bool visible, PickKind kind = PickKind::Vote);

    /// The overlay of a seat that cannot be picked.
    void setSelect(bool visible, Overlay overlay = Overlay::Plain);

    /// The seat numbers of the wolves who have picked this seat.
    void setKillerMark(const PlayerIds& wolves = {});

    void setReady(bool ready) { show("ready", ready); }
    void setBg(Background background);
    void updateSheriff();

    /// Takes off the marks of a finished game, and shows the player's card.
    void endClear();

protected:
    void initUI() override;

private:
    void show(std::string_view path, bool visible) { child<DisplayObject>(path).setVisible(visible); }

    void drawPlayer();
    void drawAfterGame();
    void vacate();
    void showPlayer();
    void removePlayer();

    void setPosNumber(bool visible);
    void setMyBg();
    void setIdenity(CARD_TYPE card);
    void setSeerFlag(std::optional<RoomCommon::SEER_TYPE> mark);
    void setTag(std::string_view role);
    void setDeadState(DEAD_TYPE dead);
    void setOfflineState(bool offline) { show("outOffline", offline); }
    void updateOwner();

    void startRing(int total, std::optional<int> maxDt);
    void speakVoice(int step);

    const int pos_;
    PlayerPtr player_;
    std::optional<std::string> faceId_;  // whose avatar is drawn
    std::shared_ptr<NumberUI> number_;
    std::vector<std::shared_ptr<NumberUI>> killList_;
    Timer clearTimer_;  // ends the speaking ring
    Timer cdTimer_;     // steps the voice bars
};

}  // namespace moonharbor
