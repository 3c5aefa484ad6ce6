#include "modules/room/GameData.h"

#include "core/voice/VoiceManager.h"
#include "engine/base/Log.h"

namespace moonharbor {
namespace {

constexpr int kUnannouncedSeconds = 10;

}  // namespace

void GameData::setGameProcess(const PhaseRecord& record) {
    trace("phase {}: {} s, day {}", phaseKey(record.key), record.arg1, record.arg2);
    gameCurId_ = record.key;
    records_[record.key] = record;
    pushProcess(record);
}

void GameData::pushProcess(const PhaseRecord& record) {
    if (record.key == Phase::NIGHT_BEGIN) {
        if (processCache_.size() == kNightsKept) processCache_.erase(processCache_.begin());
        processCache_.emplace_back();
    }
    newestGroup().phases[record.key] = record;
}

std::optional<PhaseRecord> GameData::getGameProcess(std::optional<Phase> key) const {
    if (!key) key = gameCurId_;
    const auto found = key ? records_.find(*key) : records_.end();
    return found != records_.end() ? std::optional(found->second) : std::nullopt;
}

int GameData::getGameProcessDt(std::optional<Phase> key) const {
    const std::optional<PhaseRecord> record = getGameProcess(key);
    trace("getGameProcessDt: {}", phaseKey(key.value_or(Phase::UNKNOWN)));
    return record ? record->arg1 : kUnannouncedSeconds;
}

void GameData::clearCache() {
    processCache_.clear();
    stateConfig_ = nullptr;
    guardTargetId.reset();
}

void GameData::setGameData(RoomRecord room) {
    VoiceManager::getInstance().voiceJoin(room.id);
    gameData_ = room;
}

const PhaseTable* GameData::getStateConfig() {
    if (!stateConfig_) stateConfig_ = getGameStateConfig(gameData_.model);
    return stateConfig_;
}

std::optional<int> GameData::getConfiguredDt(Phase phase) {
    const PhaseTable* table = getStateConfig();
    const GameState* row = table ? findRow(*table, phase) : nullptr;
    return row ? std::optional(row->dt) : std::nullopt;
}

ProcessGroup& GameData::newestGroup() {
    return processCache_.empty() ? processCache_.emplace_back() : processCache_.back();
}

}  // namespace moonharbor
