/*
 * Turns each report into one native call with named arguments and keeps nothing itself. Reports
 * that differ only in the method name share a helper, so a change to an argument there reaches all
 * of them. No function returns anything, so a caller cannot learn whether a report got through.
 */
#include "core/utils/StatisSDK.h"

#include "native/sdk/NativeBridge.h"

namespace moonharbor::StatisSDK {

namespace {

constexpr TZ::NativeClass kStatis{"com.tirvok.lib.sdk.TZStatis", "TZStatis"};

// `method` is passed on as the native method's name, so it must match the native side letter for
// letter.
void reportLevel(const char* method, const std::string& level) {
    kStatis.callEither({method, {{"level", level}}});
}

// Number and price travel separately and no total is worked out, so callers pass the price of one
// item and not the sum.
void reportItem(const char* method, const std::string& item, int number, double price) {
    kStatis.callEither({method, {{"item", item}, {"number", number}, {"price", price}}});
}

}  // namespace

void setPlayerInfo(const std::string& suid, const std::string& name, int accountType, int lv, int age,
                   int gender, const std::string& serverName) {
    kStatis.callEither({"setPlayerInfo",
                        {{"suid", suid},
                         {"name", name},
                         {"accountType", accountType},
                         {"lv", lv},
                         {"age", age},
                         {"gender", gender},
                         {"serverName", serverName}}});
}

void setPlayerLevel(int level) {
    // The player's level goes out as a number under "lv", as in `setPlayerInfo`, whereas the game
    // levels of `reportLevel` are texts under "level".
    kStatis.callEither({"setPlayerLevel", {{"lv", level}}});
}

void startLevel(const std::string& level) {
    reportLevel("startLevel", level);
}

void failLevel(const std::string& level) {
    reportLevel("failLevel", level);
}

void finishLevel(const std::string& level) {
    reportLevel("finishLevel", level);
}

void pay(double money, double coin, int source) {
    kStatis.callEither({"pay", {{"money", money}, {"coin", coin}, {"source", source}}});
}

void buy(const std::string& item, int number, double price) {
    reportItem("buy", item, number, price);
}

void use(const std::string& item, int number, double price) {
    reportItem("use", item, number, price);
}

void reward(double coin, const std::string& reason) {
    // Both platforms take the same arguments and differ only in the method name, "bonus" on
    // Android and "reward" on iOS, so the list is built once.
    const std::vector<TZ::NativeArgument> arguments = {{"coin", coin}, {"reason", reason}};
    kStatis.call(TZ::NativeMethod{"bonus", arguments}, TZ::NativeMethod{"reward", arguments});
}

}  // namespace moonharbor::StatisSDK
