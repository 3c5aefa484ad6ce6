#include "modules/room/ui/result/GameResultUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/Button.h"
#include "engine/scene/Scheduler.h"
#include "modules/room/GameManager.h"
#include "modules/room/ui/result/ResultHeadUI.h"

namespace moonharbor {
namespace {

constexpr std::uint8_t kShade = 230;
constexpr double kSoundDelay = 1;

constexpr std::size_t kHeadsPerRow = 4;
constexpr float kHeadPitch = 198;

struct Camp {
    const char* page;
    const char* victorySound;
    const char* defeatSound;
    std::size_t places;  // in the rows that a page keeps for this camp
    bool isWolves;
};

constexpr Camp kWolves{"wolf", "werewolf_victory", "werewolf_defeat", kHeadsPerRow, true};
constexpr Camp kVillagers{"good", "haoren_victory", "haoren_defeat", 2 * kHeadsPerRow, false};

std::vector<Player> membersOf(const Camp& camp, std::vector<Player> players) {
    std::erase_if(players, [&](const Player& player) {
        return !isSeated(player) || (player.card == CARD_TYPE::Wolf) != camp.isWolves;
    });
    std::ranges::sort(players, {}, &Player::pos);
    return players;
}

/// Puts the players into the containers from index `first` on, as far as those last.
void placeHeads(Control& heads, const std::vector<Player>& players, std::size_t first, bool centreShortRow) {
    const std::vector<Control*> containers = heads.getChildrenByType<Control>();
    for (std::size_t i = 0; i < players.size() && first + i < containers.size(); ++i) {
        Control& container = *containers[first + i];
        container.setVisible(true);
        hideChildren(container);
        make<ResultHeadUI>(players[i])->attachTo(container);

        if (!centreShortRow || players.size() >= kHeadsPerRow) continue;
        const float rowWidth =
            container.getContentSize().width + kHeadPitch * static_cast<float>(players.size() - 1);
        container.setPositionX((heads.getContentSize().width - rowWidth) / 2 +
                               kHeadPitch * static_cast<float>(i));
    }
}

}  // namespace

GameResultUI::GameResultUI()
    : BaseUI("res/room/gameResult/GameResultSkin", {"res/room/gameResult/GameResult-0.plist"}) {}

void GameResultUI::init() {
    BaseUI::init();
    reset();
    for (const char* path : {"maskbg", "board", "btnOk"}) {
        child<DisplayObject>(path).setVisible(true);
    }
    shadeRoom(*this, kShade);
    child<Button>("btnOk").addEventListener(Event::Click, &GameResultUI::removeFromParent, this);
}

void GameResultUI::reset() {
    hideChildren(*this);
    for (const Camp& camp : {kWolves, kVillagers}) {
        hideChildren(child(camp.page));
        hideChildren(child(camp.page).child("heads"));
    }
}

void GameResultUI::addNotification() {
    BaseUI::addNotification();
    GameManager::getInstance().takeOver(GAME_MSG_EVENT::GAME_PROCESS_MSG, &GameResultUI::onGameProcess, this);
}

void GameResultUI::onGameProcess(const PhaseRecord& phase) {
    if (phase.key == Phase::GAME_BEGIN) removeFromParent();
}

void GameResultUI::refreshWithData(const GCRoomEndInfo& end) {
    const bool isWolf = PlayerData::isWolf(PlayerData::getInstance().getMyRoomCard());
    const bool won = (end.win == 0) == isWolf;
    const Camp& own = isWolf ? kWolves : kVillagers;
    const Camp& other = isWolf ? kVillagers : kWolves;

    const char* sound = won ? own.victorySound : own.defeatSound;
    engine::Scheduler::getInstance().scheduleOnce([sound] { RoomCommon::playEffect(sound); }, kSoundDelay);

    Control& page = child(own.page);
    Control& heads = page.child("heads");
    page.setVisible(true);
    showOnly(page, won ? "win" : "lose");
    heads.setVisible(true);

    // When a camp outgrows its rows the heads simply follow one another, and the rows get no captions.
    const std::vector<Player> allies = membersOf(own, end.list);
    const std::vector<Player> opponents = membersOf(other, end.list);
    const bool inRows = allies.size() <= own.places && opponents.size() <= other.places;
    page.child("camps").setVisible(inRows);
    const std::size_t villagers = (isWolf ? opponents : allies).size();
    page.child<DisplayObject>("spareRow").setVisible(inRows && villagers <= kHeadsPerRow);
    placeHeads(heads, allies, 0, inRows);
    placeHeads(heads, opponents, inRows ? own.places : allies.size(), inRows);
}

}  // namespace moonharbor
