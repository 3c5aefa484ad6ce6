/*
 * Draws one day's ballot as a stack of pieces inside a parent control. createOneDaytimeInfo
 * tallies the votes and hands them to a TallyBuilder, which lays out the rows in its constructor;
 * the outcome and the day badge come afterwards, each at the height that y_ has reached. finish
 * must come last, since it turns the final y_ into the height of the tally and its parent. The
 * rows' arrows, the grid and the outcome text are new controls built from the skins of the panel's
 * hidden templates.
 */
#include "modules/room/ui/result/BaseGameInfoUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/Image.h"
#include "core/ui/Image9.h"
#include "core/ui/Label.h"
#include "core/utils/Common.h"
#include "modules/room/ui/result/GameInfoDaysUI.h"

namespace moonharbor {
namespace {

// Serves both as the height of a row and as the step between the wrapped lines of its voters.
constexpr float kLineHeight = 110;
constexpr float kBadgePitch = 100;
constexpr int kVotersPerLine = 6;

constexpr float kGridX = 100;
constexpr float kHeadX = 110;
constexpr float kArrowX = 210;
constexpr float kVotersX = 310;
constexpr float kArrowRise = 17;

constexpr float kOutcomeRise = 30;
constexpr float kOutcomeHeight = 100;
constexpr float kOutcomeWidth = 600;

}  // namespace

/// Stacks the pieces of one tally, which it copies from the panel's hidden templates.
class BaseGameInfoUI::TallyBuilder {
public:
    TallyBuilder(const BaseGameInfoUI& panel, Control& parent, const VoteTally& votes)
        : panel_(panel),
          parent_(parent),
          tally_(parent.addChild(Common::createControl("tally", width(), 0))) {
        // The grid goes in ahead of the rows, and gets its height once they have moved y_ to their
        // top.
        Image9& grid = place(copy<Image9>("grid"), "grid", {kGridX, 0});
        if (!votes.abstainers.empty()) addRow(nullptr, votes.abstainers);
        for (const VoteTally::Row& row : votes.rows) {
            addRow(&row.voted, row.voters);
        }
        grid.setContentSize({grid.getContentSize().width, y_});
    }

    /// Null when nobody was voted out.
    void addOutcome(const Player* votedOut) {
        const bool hasBadge = votedOut && isSeated(*votedOut);
        if (hasBadge) place(createNumber(votedOut), "votedOut", {kHeadX, y_});

        // Without a badge the text starts at 120 instead of 210, as no number stands to its left.
        Label& line =
            place(copy<Label>("tips"), "outcome", {hasBadge ? kArrowX : kHeadX + 10, y_ + kOutcomeRise});
        Common::setLabelCenter(line, HorizontalAlignment::Left, kOutcomeWidth);
        if (!votedOut) {
            line.setString("无人被公投出局");
        } else {
            line.setString(votedOut->card == CARD_TYPE::Idiot ? "玩家是白痴，亮牌且继续游戏。" : "投票出局");
        }
        y_ += kOutcomeHeight;
    }

    GameInfoDaysUI& addDayBadge() {
        GameInfoDaysUI& badge = place(make<GameInfoDaysUI>(), "day", {0, y_});
        y_ += badge.getContentSize().height;
        return badge;
    }

    Control& finish() {
        tally_.setContentSize({width(), y_});
        parent_.setContentSize({width(), y_});
        return tally_;
    }

private:
    /// Null for the row of the abstainers.
    void addRow(const Player* voted, const std::vector<Player>& voters) {
        // A tally holds seated players only.
        const int lines = (static_cast<int>(voters.size()) - 1) / kVotersPerLine;
        // Voters wrap downwards from the head's line, so y_ first rises by the extra lines. Seven
        // voters need (7 - 1) / 6 = 1: from a y_ of 20 the head and six voters stand at 130, the
        // seventh at 20, and the next row starts at 240. Six voters need none.
        y_ += kLineHeight * static_cast<float>(lines);

        const std::string row = voted ? fmt::format("voted{}", seatNumber(*voted)) : "abandon";
        NumberUI& head = place(createNumber(voted), row, {kHeadX, y_});
        if (!voted) head.setAbandon();
        place(copy<Image>("leftIcon"), row + "Arrow", {kArrowX, y_ + kArrowRise});

        for (int i = 0; const Player& voter : voters) {
            const int column = i % kVotersPerLine;
            const int line = i++ / kVotersPerLine;
            place(createNumber(&voter), fmt::format("voter{}", seatNumber(voter)),
                  {kVotersX + static_cast<float>(column) * kBadgePitch,
                   y_ - static_cast<float>(line) * kLineHeight});
        }
        y_ += kLineHeight;
    }

    // Takes the skin alone, so the template stays hidden in the panel and can be copied again for
    // the next row.
    template <class T>
    std::shared_ptr<T> copy(std::string_view templateName) const {
        return make<T>(panel_.child<T>(templateName).getSkin());
    }

    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved; the check misses that in a template
    T& place(const std::shared_ptr<T>& piece, std::string pieceName, Vec2 position) {
        piece->name = std::move(pieceName);
        piece->setPosition(position);
        return tally_.addChild(piece);
    }

    float width() const { return panel_.child("bgs").getContentSize().width; }

    // Must stay declared before tally_, whose initializer calls width(), which reads panel_.
    const BaseGameInfoUI& panel_;
    Control& parent_;
    Control& tally_;
    float y_ = 20;  // where the next piece stands
};

BaseGameInfoUI::BaseGameInfoUI()
    : BaseUI("res/room/gameInfo/GameInfoSkin", {"res/room/gameInfo/GameInfo-0.plist"}) {}

// reset hides bgs with the other children, so it has to be shown afterwards.
void BaseGameInfoUI::initUI() {
    reset();
    child("bgs").setVisible(true);
}

void BaseGameInfoUI::reset() {
    hideChildren(*this);
    hideChildren(child("titleIcon"));
    hideChildren(child("infoScrollView"));
}

std::shared_ptr<NumberUI> BaseGameInfoUI::createNumber(const Player* player) {
    auto number = make<NumberUI>(player);
    number->bgShow(true);
    number->setPolice();
    return number;
}

Control& BaseGameInfoUI::createOneDaytimeInfo(Control& parent, const ProcessGroup& group,
                                              const std::optional<std::vector<VoteEntry>>& list) const {
    PlayerData& roster = PlayerData::getInstance();
    const std::vector<VoteEntry> votes = list ? *list : group.votes.value_or(std::vector<VoteEntry>{});
    TallyBuilder builder(*this, parent, tallyVotes(votes, roster));
    if (!group.votedOut) return builder.finish();

    // An absent votedOut has already ended the method with the rows alone; an empty one means that
    // nobody was voted out, and gets the outcome line without a badge.
    builder.addOutcome(group.votedOut->empty() ? nullptr : &roster.getPlayerById(*group.votedOut));
    // The badge takes its number from arg2 of the night's record, and is left out when the group
    // has no such record.
    if (const auto night = group.phases.find(Phase::NIGHT_BEGIN); night != group.phases.end()) {
        using Time = GameInfoDaysUI::Time;
        builder.addDayBadge().setData(night->second.arg2,
                                      group.phases.contains(Phase::DAY_BEGIN) ? Time::Day : Time::Night);
    }
    return builder.finish();
}

Control& BaseGameInfoUI::test(Control& parent) const {
    const auto at = [](int pos) {
        Player player;
        player.pos = pos;
        return player;
    };
    const Player votedOut = at(9);
    const VoteTally sample{.rows = {{at(12), {at(9)}},
                                    {at(2), {at(11)}},
                                    {at(5), {at(8), at(10), at(12)}},
                                    {votedOut, {at(1), at(2), at(3), at(4), at(5), at(6), at(7)}}},
                           .abstainers = {}};

    // Four rows and one wrapped line bring y_ to 20 + 5 * 110 = 570, and the outcome brings it to
    // 670, where the day badge stands.
    TallyBuilder builder(*this, parent, sample);
    builder.addOutcome(&votedOut);
    builder.addDayBadge();
    return builder.finish();
}

}  // namespace moonharbor
