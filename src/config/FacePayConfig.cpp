/*
 * Serves a constant table of poses as a span, which stays valid for the whole run because the
 * array is static.
 */
#include "config/FacePayConfig.h"

namespace moonharbor::FacePayConfig {
namespace {

using enum FaceItem::Coin;

// In these rows the id is 1002000 plus the pose number. Pose_9 and Pose_11, worn by the default
// looks, name no coin or price and keep FaceItem's defaults.
constexpr FaceItem kItems[] = {
    {1002002, "Pose_2", "打招呼", Diamond, 150},    {1002003, "Pose_3", "比个耶", Diamond, 150},
    {1002004, "Pose_4", "点赞", Diamond, 150},      {1002005, "Pose_5", "加油", Diamond, 150},
    {1002006, "Pose_6", "就是你", Diamond, 150},    {1002007, "Pose_7", "没问题", Diamond, 150},
    {1002008, "Pose_8", "摇滚", Diamond, 300},      {1002009, "Pose_9", "托腮"},
    {1002010, "Pose_10", "猫猫拳", Diamond, 100},   {1002011, "Pose_11", "思考"},
    {1002012, "Pose_12", "双手比耶", Diamond, 500}, {1002013, "Pose_13", "六六六", Diamond, 200},
    {1002014, "Pose_14", "偷笑", Diamond, 100},     {1002015, "Pose_15", "捧脸", Diamond, 600},
};

}  // namespace

std::span<const FaceItem> items() {
    return kItems;
}

}  // namespace moonharbor::FacePayConfig
