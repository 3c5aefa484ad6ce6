/*
 * Fills a list of objectives and checks what each row offers: a claim, a way to go, a join or
 * nothing. A small subclass of the screen supplies the records and logs each answer as a verb plus
 * the record's id. Tests then tap rows and compare the log, so they see both which handler ran and
 * for which record. Ordinary rows, timed rows and the guide's scrolling share this setup.
 */
#include "legacy/ui/CommonGrid.h"
#include "legacy/ui/TargetUI.h"
#include "support/legacy/LegacyTest.h"

namespace moonharbor::test {
namespace {

using namespace legacy;
using ::testing::ElementsAre;

class TaskScreen : public TargetUI {
public:
    TaskScreen() : TargetUI("res/common/TargetSkin", {"res/common/Target.plist"}) {}

    // Swaps in new records and finishes the rows in the same call. The loop carries on from
    // wherever refresh() left curIndex, which counts from 1, so row n is made from dataList[n -
    // 1]. Tests can then address any row straight away.
    void list(std::vector<Objective> objectives) {
        objectives_ = std::move(objectives);
        refresh();
        for (; curIndex <= dataLen(); ++curIndex) {
            refreshItem(dataList[curIndex - 1]);
        }
    }

    // Holds the answers in the order of the taps, such as "get1" or "go2".
    std::vector<std::string> answers;

private:
    std::vector<Objective> getDataList() const override { return objectives_; }
    void onGet(int id, const TouchRecord&) override { answers.push_back("get" + std::to_string(id)); }
    void onGo(int id, const TouchRecord&) override { answers.push_back("go" + std::to_string(id)); }
    void onJoin(int id, const TouchRecord&) override { answers.push_back("join" + std::to_string(id)); }

    std::vector<Objective> objectives_;
};

class Target : public LegacyTest {
protected:
    // Has to be initialised before list, which is looked up in it.
    TaskScreen& ui = showEmptyScene().addChild(make<TaskScreen>());
    List& list = ui.child<List>("targetList");

    // Reads the visible flag of each part and reports names in the fixed order of this array, so
    // expected lists must follow that order.
    static std::vector<std::string> shownParts(const Control& row) {
        std::vector<std::string> names;
        for (const auto* part :
             {"get", "go", "got", "countTxt", "doingTxt", "ysxicon", "timelimitTxt", "tianjiangicon"}) {
            if (row.child<DisplayObject>(part).isVisible()) names.push_back(part);
        }
        return names;
    }
};

TEST_F(Target, RowsOfferAClaimAWayOrNothing) {
    // No records at all must bring up the hint for an empty list; the next call has to take it
    // away again.
    ui.list({});
    EXPECT_TRUE(shown("nullText"));
    ui.list(
        {{1,
          "fish",
          "码头的晚餐",
          "在18点到20点之间登录",
          {{"1003", 2}, {"money", 500}, {"rmb", 20}},
          {},
          true},
         {2, "sword", "竞技高手", "在竞技场获胜3次", {{"1002", 1}, {"honour", 4}}, {}, false, "1/3", true},
         {3, "flower", "赠人玫瑰", "向好友赠送5次鲜花", {{"1005", 1}, {"1008", 2}}, 5, false, "2/5"},
         {4, "chest", "海底寻宝", "打开10只沉船宝箱", {{"rmb", 50}}, {}, false, "7/10", true}});
    EXPECT_FALSE(shown("nullText"));
    EXPECT_THAT(shownParts(*list.getItemByNum(1)), ElementsAre("get"));
    EXPECT_THAT(shownParts(*list.getItemByNum(2)), ElementsAre("go", "countTxt"));
    EXPECT_THAT(shownParts(*list.getItemByNum(3)), ElementsAre("countTxt"));
    EXPECT_EQ(list.getItem<Label>(1, "contentTxt").getString(), "码头的晚餐");
    EXPECT_EQ(list.getItem<Label>(1, "g2.num").getString(), "X500");
    // The second reward of this record, "honour", gets no cell, unlike the money in row 1.
    EXPECT_FALSE(list.getItem(2, "g2").isVisible());
    // The separate 5 in the third record is the count that shows, not the 2 stored with the reward
    // itself.
    EXPECT_EQ(list.getItem<Label>(3, "g2.num").getString(), "X5");

    // A tap on the row itself answers only where a claim is ready, so of these three taps just the
    // first is logged. The way in row 2 needs its own button.
    for (const int row : {1, 2, 3}) {
        tap(list.getItem(row, "gridCon"));
    }
    tap(list.getItem(2, "go"));
    EXPECT_THAT(ui.answers, ElementsAre("get1", "go2"));

    // These three timed rows are only there for the saved picture; no expectation reads them.
    ui.refreshTimeItem({5,
                        "key",
                        "夜巡灯塔",
                        "通关任意精英关卡",
                        {{"money", 800}},
                        {},
                        false,
                        "0/1",
                        false,
                        true,
                        false,
                        false,
                        125});
    ui.refreshTimeItem(
        {6, "pearl", "退潮拾珠", "完成2次试炼", {{"1006", 1}}, {}, false, "0/2", false, false, false, true});
    ui.refreshTimeItem(
        {7, "wine", "酒馆的订单", "调制1杯桂花酿", {{"rmb", 10}}, {}, false, "0/1", false, false, true});
    saveScreen("Target");
}

TEST_F(Target, AReusedRowAnswersOnceWithItsNewRecord) {
    auto& row = *ui.refreshItem({.id = 1, .reward = {{"1001", 1}}, .hasFinish = true});
    // Reuse must replace the earlier touch handler. If the one for record 1 stayed, the tap would
    // log "get1" as well as "get2"; with record 3, which is unfinished, nothing may answer.
    ui.setItemProgress(row, {.id = 2, .hasFinish = true});
    tap(row);
    ui.setItemProgress(row, {.id = 3});
    tap(row);
    EXPECT_THAT(ui.answers, ElementsAre("get2"));

    ui.setItemReward(row, {{"money", 5}});
    // Money shows no item icon, so the icon left by "1001" has to be hidden when the row changes
    // its reward.
    EXPECT_FALSE(CommonGrid::bind(row.child<DisplayObject>("g1.icon")).icon().isVisible());
}

TEST_F(Target, ATimedRowShowsTheFirstStateThatHolds) {
    // Each case sets several flags or none to show which wins: expired beats finished, finished
    // beats a way, and a way beats joining. The odds mark is added beside a way and does not
    // replace it.
    const struct {
        Objective data;
        std::vector<std::string> parts;
        std::vector<std::string> answers;
    } cases[] = {
        {{.hasFinish = true, .hasCanDo = true, .hasExpired = true}, {"countTxt", "ysxicon"}, {}},
        {{.hasFinish = true, .hasCanDo = true}, {"get"}, {"get0"}},
        {{.hasCanDo = true, .hasOdds = true}, {"go", "countTxt", "tianjiangicon"}, {"go0"}},
        {{.taskSecond = 125, .time = 9}, {"got", "countTxt", "timelimitTxt"}, {"join0"}},
    };
    for (const auto& [data, parts, answers] : cases) {
        ui.refreshTime();
        const auto& row = *ui.refreshTimeItem(data);
        EXPECT_EQ(shownParts(row), parts);
        EXPECT_EQ(row.time, data.time);
        // Taps where "go" lies even when it is hidden. For a finished row the touch therefore
        // counts as a claim, and an expired row stays silent.
        tap(row.child("go"));
        // Takes the log and empties it in one step, so each case sees only its own answers.
        EXPECT_EQ(std::exchange(ui.answers, {}), answers);
    }
    // The last case leaves 125 seconds on the screen: 2 * 60 + 5, written as 2 minutes 5 seconds.
    EXPECT_TRUE(isShowing("任务限时:2分5秒"));
}

TEST_F(Target, TheGuideCanScrollToItsObjective) {
    // All twelve share the id that the guide looks for, yet only one step may be registered. Index
    // 3, the fourth row, is the finished one.
    std::vector<Objective> objectives(12, {.id = 1015});
    objectives[3].hasFinish = true;
    ui.list(objectives);
    ASSERT_THAT(guideLog.registered, ElementsAre(GuideStep{GuideDefine::GUIDE_TASK, 2}));

    const float top = centerOf(*list.getItemByNum(1)).y;
    const auto scroll = guideLog.registrations.front().options.noDelayFun;
    scroll();
    settle();
    // The callback brings the fourth row to the height where the first one stood, with 6 units of
    // tolerance.
    EXPECT_NEAR(centerOf(*list.getItemByNum(4)).y, top, 6);

    ui.removeFromParent();
    ui.list(objectives);
    stepFrame();
    // The guide may still hold the callback after the screen has left the scene. No expectation
    // follows; the call just has to return.
    scroll();
}

}  // namespace
}  // namespace moonharbor::test
