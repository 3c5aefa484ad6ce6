/*
 * Holds the item and wine tables as constant arrays and answers look-ups by id. Both find()
 * functions scan their table from the top through rowWith() and give null for an id without a row.
 * Two small builders fill in the rows of fragments and recruit scrolls, so that each kind shares
 * one icon and one pair of texts. The pointers and the span refer to static arrays, so callers may
 * keep them.
 */
#include "legacy/config/ItemConfig.h"

#include "legacy/config/Rows.h"

namespace moonharbor::legacy {

namespace {

// The empty braces leave addHero empty, so portrait() falls back to oHeroInfo: item 2001 shows
// Reed.
constexpr ItemConfig::Row fragment(int id, std::string_view name, int color, std::string_view hero) {
    return {id, name, "120/shard", color, "集齐碎片即可招募或升星。", "可在关卡和商店中获得。", {}, hero};
}

// Here the hero goes into addHero, one place earlier than in fragment(), and oHeroInfo stays
// empty.
constexpr ItemConfig::Row recruit(int id, std::string_view name, int color, std::string_view hero) {
    return {id, name, "120/scroll", color, "使用后，这位伙伴加入战队。", "已拥有时转化为碎片。", hero};
}

// Values are matched to the fields of Row by position. Ids must be unique, because a look-up stops
// at the first match.
constexpr ItemConfig::Row kItems[] = {
    {1001, "晨露药水", "120/potion", 2, "使一名英雄获得100点经验。", "天亮前从芦叶上收来的露水。"},
    {1002, "月华灵药", "120/elixir", 4, "使一名英雄获得1500点经验。", "只在满月之夜熬得成。"},
    {1003, "烤鱼", "120/fish", 1, "恢复20点体力。", "码头夜市的招牌。"},
    {1004, "扫荡券", "120/ticket", 2, "立即完成一次已通关的关卡。", "港务所盖过章的。"},
    {1005, "潮汐宝石", "120/gem", 3, "镶嵌后提升英雄的生命。", "贴近耳边能听见浪声。"},
    {1006, "夜明珠", "120/pearl", 4, "英雄突破所需的材料。", "深湾里的老蚌十年才结一颗。"},
    {1007, "沉船宝箱", "120/chest", 5, "打开后随机获得一件珍宝。", "需要一把黄铜钥匙。"},
    {1008, "黄铜钥匙", "120/key", 3, "用来打开沉船宝箱。", "齿缝里还留着海盐。"},
    {1009, "航海秘卷", "120/scroll", 3, "提升技能等级所需的材料。", "边角写满了前人的批注。"},
    {1010, "银月弯刀", "120/sword", 4, "装备后提升英雄的攻击。", "刀身弯得像初三的月亮。"},
    {1011, "橡木圆盾", "120/shield", 2, "装备后提升英雄的防御。", "用旧船的龙骨做成。"},
    {1012, "月见花", "120/flower", 1, "送给朋友的一点心意。", "入夜才开。"},
    fragment(2001, "芦笙碎片", 2, "Reed"),
    fragment(2002, "铁锚碎片", 2, "Bram"),
    fragment(2003, "星澜碎片", 3, "Stella"),
    fragment(2004, "紫苏碎片", 3, "Hazel"),
    fragment(2005, "燧石碎片", 3, "Flint"),
    fragment(2006, "苍牙碎片", 4, "Fang"),
    fragment(2007, "铃铛碎片", 2, "Pip"),
    fragment(2008, "珊瑚碎片", 3, "Coral"),
    fragment(2009, "老舵碎片", 4, "Skipper"),
    fragment(2010, "小鱼干碎片", 3, "Miso"),
    recruit(3001, "苍牙", 5, "Fang"),
    recruit(3002, "珊瑚", 4, "Coral"),
    {4001, "桂花酿", "120/wine", 3, "公会酒馆的招牌甜酒。", "小酌怡情。"},
    {4002, "灯塔陈酿", "120/barrel", 5, "在灯塔地窖里存了二十年。", "守塔人从不外借。"},
    {ItemConfig::kSkillRage, "怒气点", "120/rage", 4, "用于提升怒气技能。", "在试炼中获得。"},
    {ItemConfig::kSkillAssist, "援助点", "120/assist", 3, "用于提升援助技能。", "在远征中获得。"},
};

// The ids repeat those of the wines in kItems, so one id leads to both the item and its effect
// text.
constexpr WineItemConfig::Row kWines[] = {
    {4001, "一小时内，战队经验增加10%%。"},
    {4002, "一小时内，银币增加25%%，经验增加25%%。"},
};

}  // namespace

std::span<const ItemConfig::Row> ItemConfig::rows() {
    return kItems;
}

const ItemConfig::Row* ItemConfig::find(int id) {
    return rowWith(kItems, &Row::id, id);
}

const WineItemConfig::Row* WineItemConfig::find(int id) {
    return rowWith(kWines, &Row::id, id);
}

}  // namespace moonharbor::legacy
