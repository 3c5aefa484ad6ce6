/*
 * Puts messages on the current scene as nodes of their own. The two toast styles share one
 * routine: it measures the label, sizes a nine-slice picture round it, gives the picture an action
 * that ends by removing it, and then looks for a sound that goes with the words. An error takes a
 * shorter path, a bare label the size of the stage with no action to take it away.
 */
#include "core/utils/Toasts.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/base/Stage.h"
#include "core/ui/Label.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSliceNode.h"

namespace moonharbor::Common {

using namespace engine::actions;

namespace {

// Part of kToastSeconds, not added to it: the fade gets the rest, 2.2 - 1 = 1.2 seconds, so this
// must stay below that total.
constexpr double kHoldSeconds = 1;
constexpr float kWindowMargin = 48;

struct ToastStyle {
    const char* picture;
    // With kToast, a text of 100 by 50 counts as 168 by 168, and its padding makes the picture 336
    // by 168.
    float leastText;  // the text counts as at least this wide and high
    Size padding;
    float inset;  // taken off the window's size when placing the toast
};

constexpr ToastStyle kToast{"res/common/icon/tipsbg.png", 168, {168, 0}, 34};
constexpr ToastStyle kRoomToast{"res/common/icon/roomtipsbg.png", 92, {92, 50}, 0};

void showSoundByMsg(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kSounds[] = {
        {"登录成功", "room/login_sccuess.mp3"},
        {"成功守卫", "room/guard_sound"},
        {"]号玩家是白痴，亮牌且继续游戏", "room/idiot_sound.mp3"},
        {"昨天晚上是平安夜", "room/night_result_apple.mp3"},
    };
    // The first match wins, so the order of the table decides for a text that holds two of the
    // phrases. The match is on the finished wording: rewording a message elsewhere silences its
    // sound here.
    for (const auto& [words, sound] : kSounds) {
        if (text.find(words) == text.npos) continue;
        SoundManager::getInstance().playSound(sound);
        return;
    }
}

void showToast(std::string_view text, const ToastStyle& style) {
    const auto& stage = Stage::getInstance();
    const auto label = make<Label>(labelSkin("toast", std::string(text), 48));

    // A text too long for the window wraps instead of running off both edges.
    const float widest = stage.width() - style.padding.width - 2 * kWindowMargin;
    if (label->getContentSize().width > widest) {
        label->setDimensions(widest, 0);
        label->setHorizontalAlignment(HorizontalAlignment::Center);
    }
    // Read only now, because wrapping changes the label's size and the picture must fit the
    // wrapped text.
    const Size words = label->getContentSize();
    const Size size{std::max(words.width, style.leastText) + style.padding.width,
                    std::max(words.height, style.leastText) + style.padding.height};
    label->setAnchorPoint(0.5f, 0.5f);
    label->setPosition(size.width / 2, size.height / 2);

    const auto toast = std::make_shared<engine::NineSliceNode>(
        engine::SpriteFrame::whole(engine::TextureCache::getInstance().addImage(style.picture)), Rect{});
    toast->setContentSize(size);
    // Dividing by 1.5 puts the toast at two thirds of the height. An inset of 34 takes 17 off x
    // and about 22.7 off y.
    toast->setPosition({(stage.width() - style.inset) / 2, (stage.height() - style.inset) / 1.5f});
    toast->addChild(label->sharedNode());
    toast->runAction(sequence(delay(kHoldSeconds), fadeOut(kToastSeconds - kHoldSeconds), removeSelf()));
    stage.currentScene().node().addChild(toast);

    showSoundByMsg(text);
}

}  // namespace

void showMsg(std::string_view text) {
    showToast(text, kToast);
}

void showRoomMsg(std::string_view text) {
    showToast(text, kRoomToast);
}

void showError(std::string_view text) {
    const auto& stage = Stage::getInstance();
    const auto label = make<Label>(labelSkin("error", std::string(text), 24));
    label->setDimensions(stage.width(), stage.height());
    stage.currentScene().node().addChild(label->sharedNode());
}

}  // namespace moonharbor::Common
