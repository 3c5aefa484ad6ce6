/*
 * Drags, taps and flings scrolling views on a 1000 x 1000 area and checks where their content
 * comes to rest. A shared fixture builds the view over one item template, and its drag with a hold
 * separates slow drags from flicks. Because views glide or spring back over time, the tests step
 * the clock before they compare positions. Many expected numbers follow from the item size, the
 * gap and the view's 1000.
 */
#include <fmt/core.h>

#include "core/ui/Controls.h"
#include "core/ui/FocusList.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A 1000 x 1000 view at the window's corner, over a template of the given size.
template <class View>
struct DragViewTest : UiTest {
    View& build(int width, int height) {
        return open<View>(skin(fmt::format(R"({{"name": "view", "width": 1000, "height": 1000, "children": [
            {{"name": "item", "width": {}, "height": {}, "children": [{{"name": "spr", "children": []}}]}}]}})",
                                           width, height)));
    }

    /// Drags, then holds still long enough to leave no flick.
    void dragAndHold(Vec2 from, Vec2 offset) {
        // The finger stays down at the end, so the caller has to finish with release() or
        // cancelTouch().
        press(from);
        for (const float share : {.25f, .5f, .75f, 1.f, 1.f, 1.f, 1.f}) {
            moveTo(from + offset * share);
        }
    }
};

using ScrollViewTest = DragViewTest<ScrollView>;

TEST_F(ScrollViewTest, ADragOfMoreThanFiftyTapsNothing) {
    int taps = 0;
    build(1000, 3000).moveNode()->addEventListener(Event::Released, [&] { ++taps; });
    // The limit holds for each axis by itself: {50, 50} is about 71 long and still taps, while 51
    // along one axis does not.
    drag({500, 500}, {50, 50}, 2);
    EXPECT_EQ(taps, 1);
    drag({500, 500}, {51, 0}, 2);
    EXPECT_EQ(taps, 1);

    // A cancelled drag must not leave the view refusing the next tap.
    dragAndHold({500, 500}, {0, 200});
    cancelTouch();
    tap({500, 500});
    EXPECT_EQ(taps, 2);
}

TEST_F(ScrollViewTest, GlidesByTenTimesTheFlickAndStopsAtABound) {
    auto& view = build(1000, 3000);
    view.setTopSpace(70);
    auto& content = *view.moveNode();
    // The content starts with its top in view, 70 lower for the top space: 1000 - 3000 - 70 =
    // -2070.
    EXPECT_EQ(content.getPositionY(), -2070);

    // Two steps of 20 move it by 10 and 20, and the glide adds ten times the last step, 200, so it
    // rests at -1840.
    drag({500, 100}, {0, 40}, 2);  // the first step, from the bound, counts half
    step(1.1);
    EXPECT_NEAR(content.getPositionY(), -2070 + 10 + 20 + 200, 0.01);

    // Steps of 200 would glide far past the end, so the content stops at the other bound, the top
    // space of 70.
    drag({500, 100}, {0, 800}, 4);
    step(1.1);
    EXPECT_NEAR(content.getPositionY(), 70, 0.01);
}

TEST_F(ScrollViewTest, NeitherATapNorACancelLeavesItBeyondABound) {
    auto& content = *build(1000, 3000).moveNode();
    // The content already rests at its bound, 1000 - 3000 = -2000, and this pulls it beyond. The
    // tap comes while it is returning and must not leave it there.
    drag({500, 900}, {0, -600});
    tap({500, 500});
    step(1.1);
    EXPECT_NEAR(content.getPositionY(), -2000, 0.01);

    dragAndHold({500, 900}, {0, -600});
    cancelTouch();
    step(1.1);
    EXPECT_NEAR(content.getPositionY(), -2000, 0.01);
}

TEST_F(ScrollViewTest, ANarrowRowReturnsToItsStart) {
    auto& view = build(400, 1000);
    view.setDirection(Direction::Horizontal);
    // A row of 400 in a view of 1000 has nowhere to scroll, so a drag either way must come back to
    // 0.
    for (const float way : {300.f, -300.f}) {
        drag({500, 500}, {way, 0});
        step(1.1);
        EXPECT_NEAR(view.moveNode()->getPositionX(), 0, 0.01);
    }
}

using ListTest = DragViewTest<List>;

TEST_F(ListTest, StacksItemsFromTheTopAndKeepsThemInPlaceAsTheTailChanges) {
    auto& list = build(1000, 40);
    list.setItemNum(3);
    // Items are 40 high with a gap of 5, so places are 45 apart: 95, 50, 5. Three of them need 3 *
    // 45 + 10 = 145, and the list hangs from the top at 1000 - 145.
    EXPECT_EQ(list.getItemByNum(1)->getPositionY(), 95);
    EXPECT_EQ(list.getItemByNum(3)->getPositionY(), 5);
    EXPECT_EQ(list.getItemsPos().y, 1000 - 145);
    EXPECT_THROW(list.getItem(4, "spr"), ContractError);

    list.setItemNum(60);
    list.showTopItem(10);
    const Vec2 place = centerOf(*list.getItemByNum(12));
    list.addItem();
    // Of 61 items this removes number 50 and those after it, which leaves 49. Item 12 must stay
    // where it was on the screen, though the height of the whole list has changed twice.
    list.removeBackItem(50);
    EXPECT_EQ(list.getItemCount(), 49);
    EXPECT_EQ(centerOf(*list.getItemByNum(12)), place);
}

TEST_F(ListTest, AFlingOvershootsItsEndAndComesBackEvenWhenTapped) {
    auto& list = build(1000, 195);
    list.setItemNum(10);
    drag({500, 100}, {0, 600}, 4);
    // A short step catches the list while it is still past its end at 0; the tap that follows must
    // not stop its return.
    step(0.1);
    EXPECT_GT(list.getItemsPos().y, 0);
    tap({500, 500});
    step(0.3);
    EXPECT_NEAR(list.getItemsPos().y, 0, 0.01);
}

TEST_F(ListTest, ARowPagesWithinItsEndsAndCentresAnItem) {
    auto& list = build(295, 1000);
    list.setDirection(Direction::Horizontal);
    list.setItemNum(10);
    const auto settled = [&] {
        step(0.5);
        return std::round(list.getItemsPos().x);
    };
    // The row is already at its start, so turning left leaves it there.
    list.turnPage(List::UI_LIST_PAGE_LEFT);
    EXPECT_EQ(settled(), 0);
    list.turnPage(List::UI_LIST_PAGE_RIGHT, 2);
    EXPECT_EQ(settled(), -600);
    // Items stand 300 apart, so two to the right gave -600. Twenty would run off the row, which is
    // 10 * 300 + 5 = 3005 long, so it stops at 1000 - 3005 = -2005.
    list.turnPage(List::UI_LIST_PAGE_RIGHT, 20);
    EXPECT_EQ(settled(), -2005);
    list.showTopItem(5);
    settled();
    EXPECT_NEAR(centerOf(*list.getItemByNum(5)).x, 500, 0.01);
}

TEST_F(ListTest, AnInsertedItemTakesItsPlaceAndEveryItemStaysTouchable) {
    auto& list = build(1000, 100);
    list.setItemNum(3);
    Control* const second = list.getItemByNum(2);
    // The new item takes number 2 and pushes the old second to 3. Removing item 1 brings the old
    // second back to number 2, and one more at the end makes four.
    EXPECT_EQ(list.addItemByNum(nullptr, 2), 2);
    list.removeItem(1);
    list.addItem();
    EXPECT_EQ(list.getItemByNum(2), second);
    EXPECT_EQ(list.getItemsPosY(), 1000 - 10 - 4 * 105);

    std::vector<int> tapped;
    for (int num = 1; num <= 4; ++num) {
        list.getItemByNum(num)->addEventListener(Event::Released, [&, num] { tapped.push_back(num); });
        // Item 1 spans 890 to 990, so its centre is at 1045 - 105 = 940, and each further item
        // lies 105 lower.
        tap({500, 1045.f - 105.f * static_cast<float>(num)});
    }
    EXPECT_THAT(tapped, ElementsAre(1, 2, 3, 4));
}

struct PageViewTest : DragViewTest<PageView> {
    // The wait lets the first layout settle before the listener is added, so the record starts
    // empty.
    PageViewTest() {
        view.setUnitNum(5);
        step(0.3);
        view.addEventListener(Event::FlipUnitEvent,
                              [this](const FlipRecord& flip) { flips.push_back(flip.currentUnit); });
    }

    PageView& view = build(1000, 1000);
    std::vector<int> flips;
};

TEST_F(PageViewTest, AFastDragFlipsOnePageAndASlowOneSettlesOnTheNearest) {
    drag({900, 500}, {-120, 0});
    step(0.5);
    // Exactly half a page returns to page 2, which is reported again; one unit more goes on to
    // page 3, at -2 * 1000.
    for (const float way : {-500.f, -501.f}) {
        dragAndHold({900, 500}, {way, 0});
        release();
        step(0.5);
    }
    EXPECT_THAT(flips, ElementsAre(2, 2, 3));
    EXPECT_EQ(view.getUnitsPos().x, -2000);
}

TEST_F(PageViewTest, IsDampedBeyondTheFirstPage) {
    press({100, 500});
    std::vector<float> places;
    // The first two steps of 20 count in full, the third adds nothing, and the last two add 10
    // each.
    for (const float x : {120.f, 140.f, 160.f, 180.f, 200.f}) {
        moveTo({x, 500});
        places.push_back(view.getUnitsPos().x);
    }
    EXPECT_THAT(places, ElementsAre(20, 40, 40, 50, 60));
}

TEST_F(PageViewTest, NeverRestsBetweenPages) {
    tap({500, 500});
    step(0.5);
    EXPECT_THAT(flips, IsEmpty());

    // The tap comes before the move is over, yet page 2 must still be reached and reported.
    view.selectUnit(2, 1);
    step(0.7);
    tap({500, 500});
    step(0.5);

    view.selectUnit(5, 1);
    step(0.2);
    // This overtakes the move to page 5, which is therefore not reported.
    view.selectUnit(1, 0);
    tap({1050, 1500});  // elsewhere: the view gets only an "out"
    step(1);

    // A cancelled drag settles like a released one: 700 is more than half a page, so page 2
    // follows.
    dragAndHold({900, 500}, {-700, 0});
    cancelTouch();
    step(0.5);
    EXPECT_THAT(flips, ElementsAre(2, 1, 2));
    EXPECT_EQ(view.getUnitsPos().x, -1000);
}

TEST_F(PageViewTest, VerticalPagesFlipUpwardAndTakeTouches) {
    auto& pages = open<PageView>(skin(R"({"name": "column", "width": 1000, "height": 1000, "children": [
        {"name": "item", "width": 1000, "height": 1000, "children": []}]})"));
    pages.setUnitNum(3);
    pages.setDirection(PageView::UI_PageView_VERTICAL);
    step(0.3);
    int taps = 0;
    pages.unit(2).addEventListener(Event::Released, [&] { ++taps; });

    // Dragging upward brings in the next page from below, so the units rise by 1000. The drag is
    // no tap; the touch after it must reach the page now shown.
    drag({500, 300}, {0, 200});
    step(0.5);
    EXPECT_EQ(pages.currentUnit(), 2);
    EXPECT_EQ(pages.getUnitsPosY(), 1000);
    tap({500, 500});
    EXPECT_EQ(taps, 1);
}

using FocusListTest = DragViewTest<FocusList>;

TEST_F(FocusListTest, FocusesTheItemAtTheCentreAndSnapsToItAfterADrag) {
    auto& list = build(200, 300);
    list.setItemNum(8);
    EXPECT_FLOAT_EQ(list.getItemByNum(3)->getPositionX(), 87);

    std::vector<int> told;
    list.setSelectedCB([&](int index, Control&, int) { told.push_back(index); });
    list.setSelectedItem(1, true);
    // Scale, opacity and visibility are read after a frame has passed since the selection.
    stepFrame();
    EXPECT_FLOAT_EQ(list.getItemByNum(1)->getScale(), 1);
    EXPECT_EQ(list.getItem(4, "spr").node().getOpacity(), 150);
    EXPECT_FALSE(list.getItemByNum(5)->isVisible());

    // Held and released without a flick, the list settles with item 3 in the centre; item 2 is
    // passed over and not reported.
    dragAndHold({800, 500}, {-280, 0});
    release();
    step(1);
    EXPECT_THAT(told, ElementsAre(1, 3));
    EXPECT_NEAR(centerOf(*list.getItemByNum(3)).x, 500, 0.01);
}

}  // namespace
}  // namespace moonharbor::test
