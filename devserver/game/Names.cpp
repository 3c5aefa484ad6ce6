/*
 * Joins two randomly drawn halves of two characters each into a nickname, with 24 × 24 = 576
 * combinations.
 */
#include "devserver/game/Names.h"

namespace moonharbor::devserver {
namespace {

constexpr const char* kFirstHalves[] = {
    "月下", "晚风", "听潮", "拾贝", "追光", "半夏", "南岸", "星野", "雾里", "青柠", "微醺", "熬夜",
    "迷路", "发呆", "赶海", "守夜", "云边", "初雪", "焦糖", "薄荷", "元气", "佛系", "机智", "淡定",
};

constexpr const char* kSecondHalves[] = {
    "小鹿", "海鸥", "团子", "船长", "阿狸", "橘猫", "水母", "布丁", "旅人", "松鼠", "鲸鱼", "汤圆",
    "侦探", "刺猬", "奶茶", "企鹅", "书生", "柴犬", "芋圆", "海獭", "灯塔", "兔子", "年糕", "熊猫",
};

}  // namespace

std::string randomName(Dice& dice) {
    // Drawn in its own statement, because operands of + have no fixed order and one seed could
    // give different names.
    const std::string first = dice.pick(kFirstHalves);
    return first + dice.pick(kSecondHalves);
}

}  // namespace moonharbor::devserver
