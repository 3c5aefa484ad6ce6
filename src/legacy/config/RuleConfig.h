// The rules of the game's features, as the rule pop-ups show them.
#pragma once

#include <string_view>

namespace moonharbor::legacy::RuleConfig {

struct Row {
    int id = 0;
    std::string_view title;
    std::string_view txt;  // markup that both rich texts read: every word stands in a font tag
};

/// Null for an unknown id.
const Row* find(int id);

}  // namespace moonharbor::legacy::RuleConfig
