// Single skills, and the groups in which heroes learn them. Icons lie in "res/common/icon/skill/".
#pragma once

#include <span>
#include <string_view>

namespace moonharbor::legacy {

namespace SkillDefine {
enum Type { TYPE_NORMAL = 1, TYPE_RAGE, TYPE_ASSIST, TYPE_COMBO };
}

namespace SkillConfig {

struct Row {
    int id = 0;
    std::string_view icon;
};

const Row* find(int id);

}  // namespace SkillConfig

namespace SkillGroupConfig {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields keep the order of the table's columns
struct Row {
    int id = 0;
    std::string_view hero;
    std::string_view groupName;
    std::string_view icon;
    SkillDefine::Type type = SkillDefine::TYPE_NORMAL;
    int career = 0;  // the one it counters; 0 for none
    int atk = 0;     // combo damage at level 1
};

std::span<const Row> rows();
const Row* find(int id);

}  // namespace SkillGroupConfig

}  // namespace moonharbor::legacy
