/*
 * Checks the game's calendar: when a new day starts, how times and durations are spelt, and when
 * scheduled events run next and ran last. Moments are written as digit strings and turned into
 * time values by at(), which keeps the tables readable.
 */
#include "core/utils/Calendar.h"
#include "core/utils/DateTools.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using namespace Common;
using namespace DateTools;
using ::testing::ElementsAre;

// A literal that cannot be parsed makes value() throw, so a typing error stops the test.
std::time_t at(std::string_view digits) {
    return getTimeByString(digits).value();
}

// 23:00 and 01:00 belong to the same day, 05:59 and 06:00 do not. Both orders are tried because
// the answer must not depend on which moment comes first.
TEST(DateTools, ADayBeginsAtSix) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"202405312300", "202406010100", false}, {"202406010300", "202406020500", true},
        {"202406010559", "202406010600", true},  {"202406012300", "202406020559", false},
        {"202306011200", "202406011200", true},
    };
    for (const auto& [first, second, passed] : cases) {
        EXPECT_EQ(isOneDayPass(at(first), at(second)), passed) << first;
        EXPECT_EQ(isOneDayPass(at(second), at(first)), passed) << first;
    }
}

TEST(DateTools, SpellsTimesAndDurations) {
    EXPECT_EQ(getCurrTimeMinute(at("20240601090507")), "09:05");
    EXPECT_EQ(toTimeInt(at("20240601090507")), 90507);

    // 90061 s are one day, one hour, one minute and one second; the argument 2 keeps the first two
    // units.
    const std::pair<std::string, const char*> cases[] = {
        {secondToString(0), "0秒"},
        {secondToString(3600), "1时0分0秒"},
        {secondToString(90061, 2), "1天1时"},
        {secondToStringTwo(60), "01:00"},
        {secondToStringTwo(90061, 2), "01:01:"},
        {toFullString(59, true), "00分59秒"},
        {toFullString(90309), "1天01:05:09"},
        {getDCTime(3909), "01:05:09"},
    };
    for (const auto& [spelt, expected] : cases) {
        EXPECT_EQ(spelt, expected);
    }
}

using CalendarTest = UiTest;

TEST_F(CalendarTest, FindsAnEventsNextAndLastRun) {
    const struct {
        int event;
        const char* now;
        int minutesLeft, minutesPast;
    } cases[] = {{2, "21:00:00", 30, 23 * 60 + 30},
                 {3, "10:30:00", 29, 31},
                 {6, "20:00:00", 19 * 60, 60},
                 {6, "15:00:00", 240, 20 * 60}};
    for (const auto& [event, now, minutesLeft, minutesPast] : cases) {
        EXPECT_EQ(getCronEventLeftTime(event, *getTimeByStr(now)), minutesLeft * 60) << now;
        EXPECT_EQ(getCronEventPassTime(event, *getTimeByStr(now)), minutesPast * 60) << now;
    }
    EXPECT_EQ(getCronEventHMStr(3), "00:59");
    // The second argument is the highest value allowed: steps of 20 from 0 stop at 40 because 60
    // is past 59.
    EXPECT_THAT(CronStr2List("*/20", 59), ElementsAre(0, 20, 40));
    EXPECT_THAT(CronStr2List("3-9/3", 23), ElementsAre(3, 6, 9));
    EXPECT_THROW(CronStr2List("*/0", 59), ContractError);
    EXPECT_EQ(getServerDay(getToday0Clock(getTime()) - 1800), 2);
}

}  // namespace
}  // namespace moonharbor::test
