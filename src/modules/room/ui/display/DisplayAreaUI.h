// The picture in the middle of the room: the harbour by day or night, a tip and a countdown for the phase,
// the gate, the speaker, the table at a game's end and the rematch banner. It only listens.
#pragma once

#include <string>
#include <string_view>

#include "modules/room/PhaseRecord.h"
#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class DisplayInfoUI;
class DisplayTopUI;
class GameEndInfoUI;
class Label;
class PlayerFaceUI;
class RoomMatchUI;

class DisplayAreaUI : public BaseUI {
public:
    DisplayAreaUI();

    /// The start of a game. The area has nothing to forget: it follows the phases by itself.
    void reset() {}

    /// Takes the rematch banner away at once.
    void removeRoomMatch();

protected:
    void init() override;
    void addNotification() override;

private:
    enum class Scenery { Night, Day };

    void onGameProcess(const PhaseRecord& phase);
    void onRoomSpeech(const GCRoomSpeech& speech) { showPlayer(speech.id); }
    void onRoomLastWord(const GCRoomLastWord& speech) { showPlayer(speech.id); }
    void onRoomGo();
    void onRoomEndInfo(const GCRoomEndInfo& end);

    void process_game_begin();
    void process_night_begin(int day);
    void process_action(int seconds);
    void process_witch_use_antidote(int seconds);
    void process_witch_use_poison(int seconds);
    void process_day_begin();
    void process_hunter_be_kill(int seconds);
    void process_voting(int seconds);
    void process_voting_result();

    /// Shows the tip of that name alone; an empty name hides them all.
    void setTopTips(std::string_view tip);
    void normalAction(int seconds);
    /// Shows the tip of the witch's turn, and answers whether I am the one who acts in it.
    bool beginWitchTurn();

    void startCountDown(int seconds);
    void stopCountDown() { startCountDown(0); }
    void showCountDown();

    void stateBegin(Scenery scenery);
    void switchBg(Scenery scenery);
    void door(bool open, int day);

    void showPlayer(const std::string& id);
    void removePlayer();

    Control& addLayer(const std::string& layerName);

    Label& timeTips_;
    Control& facePanel_ = addLayer("facePanel");
    Control& infoPanel_ = addLayer("infoPanel");
    Control& endinfoPanel_ = addLayer("endinfoPanel");
    Control& doorPanel_ = addLayer("doorPanel");
    Control& recordPanel_ = addLayer("recordPanel");

    // Built when first needed, then kept.
    DisplayTopUI* topView_ = nullptr;
    DisplayInfoUI* displayInfo_ = nullptr;

    Weak<RoomMatchUI> roomMatchUI_;
    int cd_ = 0;  // seconds left
    Timer cdTimer_;
};

}  // namespace moonharbor
