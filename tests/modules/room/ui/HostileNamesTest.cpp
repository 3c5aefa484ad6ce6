// Twelve seats named by a server that passes any name on: each shows a bounded name on one line, at a size
// that reads, and the log stays short.

#include "core/ui/Label.h"
#include "engine/base/Utf8.h"
#include "engine/text/Graphemes.h"
#include "engine/text/TextLayout.h"
#include "faults/CapturedLog.h"
#include "support/room/HostileNames.h"
#include "support/room/RoomTest.h"

namespace moonharbor::test {
namespace {

class HostileNamesTest : public RoomTest {
protected:
    void rename(int pos, const std::string& name) { send(GCRoomPlayerInfo{{.id = id(pos), .name = name}}); }
    static const Label& nameOf(int pos) { return seat(pos).child<Label>("txtName"); }
};

TEST_F(HostileNamesTest, TwelveHostileNamesEachShowABoundedReadableLineAndLeaveTheLogShort) {
    enterRoom(CARD_TYPE::Seer, RoomModel::RoomModel12);
    // Declared outside the block, because the captured log is gone when the block ends and the
    // size is checked after that.
    std::size_t logged = 0;
    {
        const CapturedLog log;
        for (int pos = 1; pos <= 12; ++pos)
            rename(pos, hostileName(pos));
        step(0.1);
        logged = log.text().size();
    }
    // The limit is for all twelve names together, 12288 bytes, so one name may log more than 1024
    // if others log less.
    EXPECT_LT(logged, 12 * 1024u);
    saveScreen("HostileNames");

    for (int pos = 1; pos <= 12; ++pos) {
        SCOPED_TRACE(pos);
        const Label& label = nameOf(pos);
        const std::u32string shown = utf8::decode(label.getString());
        EXPECT_LE(engine::graphemes::count(shown), 33u);
        // A grapheme can carry many combining marks, so the count of graphemes alone does not
        // bound the text. This caps the code points as well, at 33 * 5 = 165.
        EXPECT_LE(shown.size(), 33u * 5);
        // Looks for any one of these characters: line breaks, the line separator U+2028, and
        // U+202E and U+2066, which change the direction of the text.
        EXPECT_EQ(shown.find_first_of(U"\n\r\u2028\u202E\u2066"), std::u32string::npos);
        EXPECT_GE(label.getFontSize(), 24);
        EXPECT_LE(engine::measureText(shown, label.getFontSize()), 200);
    }

    // Ordinary names on the same seats must come back whole and at the full size of 30, so nothing
    // of the smaller setting may stick to a label.
    for (int pos = 1; pos <= 12; ++pos)
        rename(pos, "海豹" + std::to_string(pos));
    step(0.1);
    EXPECT_EQ(nameOf(12).getString(), "海豹12");
    EXPECT_EQ(nameOf(12).getFontSize(), 30);
}

}  // namespace
}  // namespace moonharbor::test
