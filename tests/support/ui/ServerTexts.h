// Texts that a server may send for a pop-up, hostile ones and an honest notice that must read well, and the
// check that a pop-up shows one within its panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/Button.h"
#include "core/ui/InBox.h"
#include "support/engine/Repeated.h"
#include "support/ui/UiRig.h"

namespace moonharbor::test {

inline const std::string kHonestNotice =
    "亲爱的玩家：\n为了给大家带来更好的游戏体验，月汐港将于6月1日凌晨2:00至6:"
    "00进行停机维护。维护期间将无法登录"
    "游戏，已在房间中的对局会提前结束，请各位船长合理安排时间，避免造成损失。本次维护将优化语音连接的稳定性，"
    "修复部分机型上头像显示异常的问题，并调整商城中部分装扮的价格。维护结束后，所有在维护前登录过的玩家都将"
    "通过邮件收到200银币作为补偿，请在七天内领取。\n给您带来的不便，敬请谅解！感谢大家一直以来的支持与陪伴。"
    "\n"
    "月汐港运营团队";

/// Each with the name of its screen. Each is many times what a pop-up shows, and fits an answer that the
/// descriptor service may give.
inline const std::vector<std::pair<std::string, std::string>> kServerTexts{
    {"Word", repeated("w", 40'000)},
    {"Emoji", repeated("👨‍👩‍👧", 2'000)},
    {"Lines", repeated("维护\r\n", 2'000)},
    {"Unbroken", repeated("礼", 240)},
    {"Notice", kHonestNotice},
};

/// In design pixels: the band across the top of the confirmation dialog's panel.
inline constexpr float kTipsPanelBand = 95;

/// The text lies in the panel, a child of `popUp`, under the band across the panel's top and above every
/// button that `popUp` shows, at a size that reads; and the panel lies in the window.
inline void expectFitted(const Control& popUp, std::string_view panelName, float band, const Label& text,
                         const std::string& what) {
    const Rect panel = UiRig::boxOf(popUp.child<DisplayObject>(panelName));
    const Rect words = UiRig::boxOf(text);
    const Stage& stage = UiRig::stage();
    EXPECT_TRUE(UiRig::holds({0, 0, stage.width(), stage.height()}, panel)) << what;
    EXPECT_TRUE(UiRig::holds({panel.x, panel.y, panel.width, panel.height - band}, words)) << what;
    EXPECT_GE(text.getFontSize(), kSmallestMessageSize) << what;
    for (const Button* button : popUp.getChildrenByType<Button>()) {
        if (!button->isVisible()) continue;
        EXPECT_GT(words.y, UiRig::boxOf(*button).top()) << what << ": " << button->name;
    }
}

}  // namespace moonharbor::test
