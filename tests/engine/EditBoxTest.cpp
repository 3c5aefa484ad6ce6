/*
 * Plays typed text, keys, compositions, proposals and touches into one edit box and checks that
 * its caret, its erasing and its limit treat a cluster, such as a family emoji or a flag, as one
 * unit. A case is a list of moves, which the fixture hands in order to the director or to the box
 * itself. The box is not asked for its caret; a bar typed at the end shows where it stands, so an
 * expected text holds both.
 */
#include <variant>

#include "engine/SceneFixture.h"
#include "engine/base/Utf8.h"
#include "engine/input/EditBoxNode.h"
#include "engine/text/ShownText.h"
#include "engine/text/TextLayout.h"
#include "support/engine/Repeated.h"

namespace moonharbor::test {
namespace {

using namespace engine;

constexpr float kTextLeft = 112;  // the box's left edge and its padding
constexpr float kFontSize = 40;

const std::string kFamily = "👨‍👩‍👧";
const std::string kFlags = "🇨🇳🇯🇵🇺🇸";

/// Put in the box as a server's proposal is.
struct Proposal {
    std::string text;
};

/// What an input method shows at the caret before it commits.
struct Composing {
    std::string text;
};

/// A touch at this share of the width of what the box holds.
struct TouchAt {
    float share;
};

/// The box's limit from here on.
struct Limit {
    int clusters;
};

using Move = std::variant<std::string, EditKey, Proposal, Composing, TouchAt, Limit>;

struct Case {
    const char* name;
    std::vector<Move> moves;
    std::string expected;  // "|" marks the caret
};

class EditBoxClustersTest : public SceneFixture {
protected:
    void play(const Move& move) {
        if (const auto* text = std::get_if<std::string>(&move)) director().handleText(*text);
        if (const auto* key = std::get_if<EditKey>(&move)) director().handleEditKey(*key);
        if (const auto* proposal = std::get_if<Proposal>(&move)) edit->setText(proposal->text);
        if (const auto* composing = std::get_if<Composing>(&move))
            director().handleComposition(composing->text);
        if (const auto* limit = std::get_if<Limit>(&move)) edit->setMaxLength(limit->clusters);
        if (const auto* touch = std::get_if<TouchAt>(&move)) {
            // The width is that of the text as the moves before have left it. With two families, a
            // share of 0.375 falls three quarters into the first, nearer its end than its start,
            // so the caret goes between them.
            const float width = measureText(utf8::decode(edit->getText()), kFontSize);
            tapAt({kTextLeft + touch->share * width, 140});
        }
    }

    std::shared_ptr<EditBoxNode> edit = put<EditBoxNode>(scene(), {100, 100}, Size{300, 80});
};

using enum EditKey;

TEST_F(EditBoxClustersTest, TheCaretTheKeysAndTheLimitNeverSplitWhatAReaderSeesAsOne) {
    const std::string twelveFamilies = repeated(kFamily, 12);
    const std::string pile = "a" + repeated("\u0301", 1000);
    // The letter counts towards the cluster's characters too, hence one mark fewer than the bound.
    const std::string heldPile = "a" + repeated("\u0301", kCharactersPerCluster - 1);

    const Case cases[] = {
        {"a family is erased in one press", {"a" + kFamily, Backspace}, "a|"},
        {"Left steps over a family", {"a" + kFamily, Left, "b"}, "ab|" + kFamily},
        {"Left then Backspace takes a whole flag", {kFlags, Left, Backspace}, "🇨🇳|🇺🇸"},
        {"Right steps over a flag", {kFlags, Home, Right}, "🇨🇳|🇯🇵🇺🇸"},
        {"Delete takes a letter with its mark", {"e\u0301x", Home, Delete}, "|x"},
        {"Delete takes a flag, End goes past the last", {kFlags, Home, Delete, End}, "🇯🇵🇺🇸|"},
        {"halves of a flag joined by an erase", {"🇨x🇳", Left, Backspace}, "|🇨🇳"},
        {"a touch lands between clusters", {kFamily + kFamily, TouchAt{0.375f}}, kFamily + "|" + kFamily},
        {"the limit counts clusters", {Limit{3}, "ab" + kFamily + "c"}, "ab" + kFamily + "|"},
        {"a sequence typed in parts joins its cluster",
         {Limit{2}, "a", "👨", "\u200D👩", "x"},
         "a👨‍👩|"},
        {"a committed composition is cut between clusters",
         {Limit{3}, "狼", Composing{"🇨🇳🇯"}, kFlags},
         "狼🇨🇳🇯🇵|"},
        {"the keys wait while composing", {"狼", Composing{"ren"}, Backspace, "人"}, "狼人|"},
        {"a long proposal is cut at the limit",
         {Limit{12}, Proposal{twelveFamilies + "更多"}},
         twelveFamilies + "|"},
        {"a lower limit cuts the text", {kFlags, Left, Limit{1}}, "🇨🇳|"},
        {"a pile of marks keeps what one cluster shows", {Proposal{pile}}, heldPile + "|"},
    };
    for (const auto& [name, moves, expected] : cases) {
        // The cases share one box, so the limit and the text that the last one left are cleared
        // before the tap.
        edit->setMaxLength(0);
        edit->setText("");
        tapAt({200, 140});
        for (const Move& move : moves)
            play(move);
        // Without this, a box filled to its limit would have no room for the bar, and the caret
        // could not be shown.
        edit->setMaxLength(0);
        director().handleText("|");
        EXPECT_EQ(edit->getText(), expected) << name;
        director().handleEditKey(Return);
    }
}

}  // namespace
}  // namespace moonharbor::test
