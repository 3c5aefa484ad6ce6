/*
 * Writes small SVG sources into a temporary folder, exports them, and checks the pictures and
 * plists that come out, or the error. Each test goes through pack(), which puts one source beside
 * the kit that the constructor has written and exports it to out/. The kit has one file that a
 * test borrows from and one that nothing refers to, which shows whether the returned inputs hold
 * just what was needed.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "artpack/Export.h"
#include "artpack/Sheet.h"
#include "support/engine/TempDir.h"

namespace moonharbor::artpack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class ArtPackTest : public testing::Test {
protected:
    ArtPackTest() {
        // The bar starts at x 2, is 4 pixels narrower than the place it is used in, and half as
        // high.
        write("kit/used.svg",
              R"svg(<symbol id="kit-bar"><rect x="2" width="calc(100cqw - 4)" height="50%"/></symbol>)svg");
        write("kit/unused.svg", R"(<path id="kit-other"/>)");
    }

    void write(const std::string& name, const std::string& content) {
        fs::create_directories((root_ / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before an export reads it.
        std::ofstream(root_ / name) << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << content << "</svg>";
    }

    std::set<fs::path> pack(const std::string& name, const std::string& content) {
        write(name, content);
        return exportSource(root_ / name, root_ / "kit", root_ / "out");
    }

    /// The value under `key` in the record of `frame`.
    static pugi::xml_node entryOf(const pugi::xml_document& plist, const std::string& frame,
                                  const std::string& key) {
        // dict[1] is the nearest dict after the frame's key, which keeps the search inside that
        // frame's record. The value is the node after the inner key. If either key is missing, the
        // result is a null node, and that is what the EXPECT_FALSE checks rely on.
        const auto query = "//key[.='" + frame + "']/following-sibling::dict[1]/key[.='" + key + "']";
        return plist.select_node(query.c_str()).node().next_sibling();
    }

    // Must stay ahead of root_, whose initialiser asks it for the path.
    test::TempDir folder_;
    const fs::path root_ = folder_.path();
};

TEST_F(ArtPackTest, SheetTrimsFramesAndRepeatsTheirEdges) {
    pack("A.sheet.svg", R"(
        <symbol id="red" viewBox="0 0 40 30"><rect x="5" y="7" width="11" height="9" fill="red"/></symbol>
        <symbol id="mist" viewBox="0 0 8 8"><rect width="8" height="8" fill="blue" fill-opacity=".2"/></symbol>)");
    const auto texture = Bitmap::load(root_ / "out/A.png");
    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_file((root_ / "out/A.plist").c_str()));

    const auto entry = [&](const std::string& frame, const std::string& key) {
        return entryOf(plist, frame, key);
    };
    // Only the drawn 11 by 9 pixels are kept, and their place in the source is recorded;
    // sourceSize still tells the full 40 by 30.
    EXPECT_STREQ(entry("red.png", "sourceColorRect").child_value(), "{{5,7},{11,9}}");
    EXPECT_STREQ(entry("red.png", "sourceSize").child_value(), "{40,30}");
    EXPECT_TRUE(entry("red.png", "opaque"));
    EXPECT_FALSE(entry("mist.png", "opaque"));

    // An opacity of .2 makes an alpha of 51, a fifth of 255. Each frame has a single colour, so
    // its repeated edges must have that colour too.
    for (const auto& [frame, colour] : {std::pair{"red.png", kRed}, {"mist.png", Pixel{0, 0, 255, 51}}}) {
        Area at;
        std::sscanf(entry(frame, "frame").child_value(), "{{%d,%d},{%d,%d}}", &at.x, &at.y, &at.width,
                    &at.height);
        // Starts and ends kGutter pixels outside the frame, to take in the repeated edges on all
        // four sides.
        for (int y = at.y - Sheet::kGutter; y < at.y + at.height + Sheet::kGutter; ++y) {
            for (int x = at.x - Sheet::kGutter; x < at.x + at.width + Sheet::kGutter; ++x) {
                ASSERT_EQ(texture.at(x, y), colour) << frame << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(ArtPackTest, ALargeFrameTellsWhereItIsOpaqueAndARingWhereItsMiddleIsClear) {
    pack("B.sheet.svg", R"(
        <symbol id="panel" viewBox="0 0 200 120"><rect width="200" height="120" rx="16" fill="red"/></symbol>
        <symbol id="ring" viewBox="0 0 120 120"><circle cx="60" cy="60" r="50" fill="none" stroke="red"
          stroke-width="8"/></symbol>)");
    const auto picture = Bitmap::load(root_ / "out/B.png");
    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_file((root_ / "out/B.plist").c_str()));
    const auto entry = [&](const std::string& frame, const std::string& key) {
        return entryOf(plist, frame, key);
    };
    EXPECT_FALSE(entry("ring.png", "opaqueRect"));

    Area frame, opaque;
    std::sscanf(entry("panel.png", "frame").child_value(), "{{%d,%d},{%d,%d}}", &frame.x, &frame.y,
                &frame.width, &frame.height);
    // The count is asserted because a missing entry reads as an empty string, which would leave
    // the area unfilled.
    ASSERT_EQ(std::sscanf(entry("panel.png", "opaqueRect").child_value(), "{{%d,%d},{%d,%d}}", &opaque.x,
                          &opaque.y, &opaque.width, &opaque.height),
              4);
    // Within the corners' reach on one side or the other, and five pixels in from where it stops.
    EXPECT_GE(opaque.width * opaque.height, 150 * 90);
    // opaqueRect counts from the frame's own corner, so the frame's place in the sheet is added.
    // Five pixels more on each side make 10 in width and height.
    const Area margin{frame.x + opaque.x - 5, frame.y + opaque.y - 5, opaque.width + 10, opaque.height + 10};
    EXPECT_TRUE(picture.isOpaque(margin));

    // The ring's middle is clear well inside its 46-pixel hole, eight pixels in from where it stops.
    EXPECT_FALSE(entry("panel.png", "clearRect"));
    Area ring, visible, clear;
    std::sscanf(entry("ring.png", "frame").child_value(), "{{%d,%d},{%d,%d}}", &ring.x, &ring.y, &ring.width,
                &ring.height);
    std::sscanf(entry("ring.png", "sourceColorRect").child_value(), "{{%d,%d},{%d,%d}}", &visible.x,
                &visible.y, &visible.width, &visible.height);
    ASSERT_EQ(std::sscanf(entry("ring.png", "clearRect").child_value(), "{{%d,%d},{%d,%d}}", &clear.x,
                          &clear.y, &clear.width, &clear.height),
              4);
    // The largest square in a circle of radius 46 has sides of about 65. Eight pixels off each
    // side leave 49, so 45 is within reach.
    EXPECT_GE(std::min(clear.width, clear.height), 45);
    // The corner's distance from the ring's centre at 60,60 must not exceed the radius of the
    // hole, 50 less half the stroke.
    EXPECT_LE(std::hypot(clear.x - 60, clear.y - 60), 46);
    // clearRect is in the source's coordinates, while the sheet holds the trimmed frame. Taking
    // off the corner of sourceColorRect and adding that of the frame leads to the pixel: were
    // visible.x 6, source x 60 would be 54 pixels into the frame.
    for (int y = clear.y - 8; y < clear.y + clear.height + 8; ++y) {
        for (int x = clear.x - 8; x < clear.x + clear.width + 8; ++x)
            ASSERT_EQ(picture.at(ring.x + x - visible.x, ring.y + y - visible.y).alpha, 0) << x << ", " << y;
    }
}

TEST_F(ArtPackTest, PicturesBorrowFromTheKitAndFromSourcesWithClashingIds) {
    // Both sources define "paint". The dot must keep the blue one of its own file, and the bar
    // must take the red one of the file that uses it.
    write("far/b.svg", R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
                             <rect id="dot" y="8" width="2" height="2" fill="url(#paint)"/>)svg");
    const auto inputs = pack("a.files.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <symbol data-file="sub/F.Hair_1" viewBox="0 0 30 10">
          <use href="#kit-bar" width="20" height="8" fill="url(#paint)"/><use href="far/b.svg#dot"/>
        </symbol>)svg");

    // The slash in data-file makes a folder under out/, and .png follows the whole name, dot
    // included.
    const auto picture = Bitmap::load(root_ / "out/sub/F.Hair_1.png");
    // Used at 20 by 8, the bar covers x from 2 up to 18 and y from 0 up to 4. So 17,3 is its last
    // pixel, and the next two checks look just past its right and lower edges.
    EXPECT_EQ(picture.at(17, 3), kRed);
    EXPECT_EQ(picture.at(18, 3), Pixel{});
    EXPECT_EQ(picture.at(17, 4), Pixel{});
    // The dot covers y 8 and 9, below the bar.
    EXPECT_EQ(picture.at(0, 9), kBlue);
    // The borrowed files count as inputs along with the source itself; kit/unused.svg does not.
    EXPECT_EQ(inputs, (std::set{root_ / "a.files.svg", root_ / "far/b.svg", root_ / "kit/used.svg"}));
}

TEST_F(ArtPackTest, NamesTheFaultOfABadSource) {
    // Each source is paired with a part of the message that it must cause.
    const std::pair<std::string, std::string> cases[]{
        {R"(<g id="twin"/><g id="twin"/>)", R"(duplicate id "twin")"},
        {R"(<symbol id="a" viewBox="0 0 4 4"><use href="#gone"/></symbol>)", R"(dangling reference "#gone")"},
        {R"(<symbol id="a"/>)", R"(symbol "a": the viewBox)"},
        {R"(<symbol id="a" viewBox="0 0 4100 1"><rect width="4100" height="1"/></symbol>)", "overfull"},
    };
    for (const auto& fault : cases) {
        // ThrowsMessage calls what it is given, hence the lambda. The file is overwritten for each
        // case, so no fault carries over to the next.
        EXPECT_THAT([&] { pack("Bad.sheet.svg", fault.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace moonharbor::artpack
