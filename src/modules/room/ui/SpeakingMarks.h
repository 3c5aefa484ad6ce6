// Shows on the room's seats whose turn it is, who is still to speak, and whose microphone is open.
#pragma once

#include <optional>
#include <string>

#include "core/base/Tracked.h"
#include "modules/room/PhaseRecord.h"
#include "modules/room/ui/SeatGrid.h"

namespace moonharbor {

class SpeakingMarks : public Tracked {
public:
    /// The seats must outlive this object.
    explicit SpeakingMarks(const SeatGrid& seats) : seats_(seats) {}

    void addNotification();
    void removeNotification();

    /// Takes off the marks that have no place in the new phase.
    void beginPhase(Phase phase);

private:
    void onRoomSpeech(const GCRoomSpeech& speech);
    void onRoomLastWord(const GCRoomLastWord& words);
    void onRoomPKSpeech(const GCRoomPkSpeech& speech);
    void onRoomSpeechEnd(const GCRoomSpeechEnd& end) { endTurn(end.id); }
    void onRoomPKSpeechEnd(const GCRoomPkSpeechEnd& end) { endTurn(end.id); }
    void onRoomSpeechBegin(const GCRoomSpeechBegin& begin);
    void onRoomSpeechOver(const GCRoomSpeechOver& over) { showVoice(over.id, false); }

    void countDownOnly(const std::string& speaker, int seconds, std::optional<int> maximum);
    void endTurn(const std::string& speaker);
    void showVoice(const std::string& speaker, bool visible);

    const SeatGrid& seats_;
};

}  // namespace moonharbor
