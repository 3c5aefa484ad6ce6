// The phase store: which room the client is in, the phases it has seen, and the history of the game night
// by night. It lasts across scenes and games.
// Every screen asks for the phase it shows by name, so nothing asks what the current phase is in general:
// `getGameKey` (read only by tests), `isGameBegin`, `isSpeech` and `getCurrentGameProcessDt` are for code
// that follows whatever phase is on, as a banner that tells a player who has just come back what is happening
// and for how long. `getGameRejoinKey` has no reader: the server's key of an offered rejoin is held from the
// offer until the display area clears it, for a rejoin that has to send it back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/GameStateConfig.h"
#include "engine/base/Service.h"
#include "modules/room/PhaseRecord.h"
#include "modules/room/Protocol.h"

namespace moonharbor {

struct RoomRecord {
    int id = 0;
    RoomModel model = RoomModel::None;

    friend bool operator==(const RoomRecord&, const RoomRecord&) = default;
};

/// One night and the day after it; the first group of a game holds its opening.
struct ProcessGroup {
    std::map<Phase, PhaseRecord> phases;
    std::optional<std::vector<VoteEntry>> votes;  // of the day's ballot; a tie-break's are not kept
    std::optional<std::string> votedOut;          // the day's outcome: an id, or empty for nobody
};

class GameData : public Service<GameData> {
public:
    /// Of the history, the latest nights kept: more than a game of twelve seats lasts, unless a server never
    /// ends it.
    static constexpr std::size_t kNightsKept = 32;

    /// Makes the record the current phase, and files it.
    void setGameProcess(const PhaseRecord& record);

    /// Files in the newest group of the history; nightfall opens a new one, and lets the oldest go past
    /// kNightsKept.
    void pushProcess(const PhaseRecord& record);
    void pushProcess(const GCRoomVotingRet& ballot) { newestGroup().votes = ballot.list; }
    void pushProcess(const GCRoomDayVotingResult& outcome) { newestGroup().votedOut = outcome.id; }

    /// The last record of a phase, from this game or an earlier one; of the current phase by default.
    std::optional<PhaseRecord> getGameProcess(std::optional<Phase> key = {}) const;

    /// The seconds announced for a phase, or 10 when it has never come.
    int getGameProcessDt(std::optional<Phase> key) const;
    int getCurrentGameProcessDt() const { return getGameProcessDt(gameCurId_); }

    /// Absent until the first phase of the run.
    std::optional<Phase> getGameKey() const { return gameCurId_; }
    bool isGameBegin() const { return gameCurId_.has_value(); }
    bool isGameEnd() const { return gameCurId_ == Phase::GAME_END; }
    bool isSpeech() const { return gameCurId_ == Phase::SPEECH; }
    bool isPKSpeech() const { return gameCurId_ == Phase::PK_SPEECH; }
    bool isAction() const { return gameCurId_ == Phase::ACTION; }

    const std::vector<ProcessGroup>& getCache() const { return processCache_; }

    /// Forgets the history, the phase table and the guard's last target.
    void clearCache();

    /// Also joins the room's voice channel.
    void setGameData(RoomRecord room);
    const RoomRecord& getGameData() const { return gameData_; }

    /// The phase table of the room's mode, held until clearCache; null when the mode has none.
    const PhaseTable* getStateConfig();

    /// The full length of a phase in that table; absent without the table or the row.
    std::optional<int> getConfiguredDt(Phase phase);

    /// The pending rejoin: from the server's offer until the end of its replay.
    void setOnlineJoinData(std::optional<RoomRecord> room) { onlineJoinData_ = room; }
    std::optional<RoomRecord> getOnlineJoinData() const { return onlineJoinData_; }
    void setGameRejoinKey(std::optional<std::string> key = {}) { gameRejoinKey_ = std::move(key); }
    const std::optional<std::string>& getGameRejoinKey() const { return gameRejoinKey_; }

    /// Whether the room is matching again.
    void setIsGo(bool isGo) { isGo_ = isGo; }
    bool getIsGo() const { return isGo_; }

    /// Whom the guard last protected, and may not protect tonight.
    std::optional<std::string> guardTargetId;

private:
    ProcessGroup& newestGroup();

    std::map<Phase, PhaseRecord> records_;
    std::optional<Phase> gameCurId_;
    std::vector<ProcessGroup> processCache_;
    RoomRecord gameData_;
    std::optional<RoomRecord> onlineJoinData_;
    std::optional<std::string> gameRejoinKey_;
    const PhaseTable* stateConfig_ = nullptr;
    bool isGo_ = false;
};

}  // namespace moonharbor
