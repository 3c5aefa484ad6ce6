// Passing messages on the current scene. A text given alone is shown as it is, whatever it holds; only
// a literal followed by values is read as a format.
// `showMsgWithParam` has no caller: every toast of this client is a literal, checked when it is built. It is
// for a toast whose text comes from a data table with "%d" and "%s" tags in it.
#pragma once

#include <string_view>

#include "core/utils/Format.h"
#include "core/utils/Text.h"

namespace moonharbor::Common {

/// How long a toast is on screen.
inline constexpr double kToastSeconds = 2.2;

void showMsg(std::string_view text);
void showRoomMsg(std::string_view text);
/// Stays until the scene goes.
void showError(std::string_view text);

/// For a text from a table, whose tags cannot be checked beforehand.
inline void showMsgWithParam(std::string text, const std::vector<TagValue>& values) {
    showMsg(replaceRegTag(std::move(text), values));
}

template <class First, class... Rest>
void showMsg(Format<First, Rest...> text, const First& first, const Rest&... rest) {
    showMsg(Common::format<First, Rest...>(text, first, rest...));
}

template <class First, class... Rest>
void showRoomMsg(Format<First, Rest...> text, const First& first, const Rest&... rest) {
    showRoomMsg(Common::format<First, Rest...>(text, first, rest...));
}

template <class First, class... Rest>
void showError(Format<First, Rest...> text, const First& first, const Rest&... rest) {
    showError(Common::format<First, Rest...>(text, first, rest...));
}

}  // namespace moonharbor::Common
