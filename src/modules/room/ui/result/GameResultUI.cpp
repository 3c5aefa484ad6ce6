#include "modules/room/ui/result/GameResultUI.h"

#include <algorithm>
#include <array>
#include <utility>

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

// Where a camp outgrows the rows that the page keeps for it, the camps are stacked instead: each under its
// caption, its rows closer than the page's so that a plate just clears the number below it, and all a
// little smaller when four rows are needed.
constexpr float kRowPitch = 220;     // between two rows of one camp
constexpr float kCampPitch = 320;    // from a camp's last row to the next camp's first, its caption between
constexpr float kCaptionRise = 186;  // from a row to the caption above it
constexpr float kCaptionHeight = 64;

struct Camp {
    const char* page;
    const char* caption;
    const char* victorySound;
    const char* defeatSound;
    std::size_t places;  // in the rows that a page keeps for this camp
    bool isWolves;
};

constexpr Camp kWolves{"wolf", "campWolf", "werewolf_victory", "werewolf_defeat", kHeadsPerRow, true};
constexpr Camp kVillagers{"good", "campGood", "haoren_victory", "haoren_defeat", 2 * kHeadsPerRow, false};

std::vector<Player> membersOf(const Camp& camp, std::vector<Player> players) {
    std::erase_if(players, [&](const Player& player) {
        return !isSeated(player) || (player.card == CARD_TYPE::Wolf) != camp.isWolves;
    });
    std::ranges::sort(players, {}, &Player::pos);
    return players;
}

std::size_t rowsFor(std::size_t players) {
    return (players + kHeadsPerRow - 1) / kHeadsPerRow;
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

/// Lays the camps out one under the other from the page's top row, each under its caption, and makes the
/// whole smaller about its top when it would reach below the page's bottom row.
void stackCamps(Control& page, const std::vector<std::pair<const Camp*, std::vector<Player>>>& camps) {
    Control& heads = page.child("heads");
    Control& captions = page.child("camps");
    const std::vector<Control*> containers = heads.getChildrenByType<Control>();
    std::array<float, kHeadsPerRow> columns{};
    for (std::size_t column = 0; column < kHeadsPerRow; ++column) {
        columns[column] = containers[column]->getPositionX();
    }
    const float top = containers.front()->getPositionY();

    float row = top;
    std::size_t first = 0;
    for (const auto& [camp, players] : camps) {
        const std::size_t count = std::min(players.size(), containers.size() - first);
        auto& caption = captions.child<DisplayObject>(camp->caption);
        caption.setVisible(count > 0);
        if (count == 0) continue;
        if (first > 0) row -= kCampPitch - kRowPitch;
        caption.setPositionY(row + kCaptionRise);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0 && i % kHeadsPerRow == 0) row -= kRowPitch;
            containers[first + i]->setPosition(columns[i % kHeadsPerRow], row);
        }
        placeHeads(heads, {players.begin(), players.begin() + static_cast<std::ptrdiff_t>(count)}, first,
                   rowsFor(count) == 1);
        first += count;
        row -= kRowPitch;
    }

    const float lowest = row + kRowPitch;  // the last row's
    const float blockTop = top + kCaptionRise + kCaptionHeight;
    if (lowest >= 0) return;
    const float scale = blockTop / (blockTop - lowest);
    for (Control* layer : {&heads, &captions}) {
        layer->setScale(scale);
        layer->setPosition(layer->getPositionX() + layer->getContentSize().width * (1 - scale) / 2,
                           layer->getPositionY() + blockTop * (1 - scale));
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

    const std::vector<Player> allies = membersOf(own, end.list);
    const std::vector<Player> opponents = membersOf(other, end.list);
    for (const auto& [camp, members] : {std::pair(&own, &allies), std::pair(&other, &opponents)}) {
        page.child("camps").child<DisplayObject>(camp->caption).setVisible(!members->empty());
    }
    page.child("camps").setVisible(true);
    if (allies.size() > own.places || opponents.size() > other.places) {
        return stackCamps(page, {{&own, allies}, {&other, opponents}});
    }

    const std::size_t villagers = (isWolf ? opponents : allies).size();
    page.child<DisplayObject>("spareRow").setVisible(villagers <= kHeadsPerRow);
    placeHeads(heads, allies, 0, true);
    placeHeads(heads, opponents, own.places, true);
}

}  // namespace moonharbor
