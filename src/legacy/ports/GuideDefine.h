// The tutorial's groups of steps, the heroes that it is about, and the notices that screens send it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/DisplayObject.h"

namespace moonharbor::legacy {

namespace GuideDefine {

enum Group {
    GUIDE_CHAPTER_FIRST = 1,
    GUIDE_CHAPTER_FIGHT_SEC,
    GUIDE_CHAPTER_FIGHT_THIRD,
    GUIDE_HERO_ACTIVE,
    GUIDE_HERO_ACTIVE_SHOP,
    GUIDE_HERO_LV_UP,
    GUIDE_POWER,
    GUIDE_TRAIN,
    GUIDE_TALENT,
    GUIDE_SKILL_STRENGTH,
    GUIDE_PARTNER,
    GUIDE_GEM_QUICK,
    GUIDE_EQUIP,
    GUIDE_TASK,
    GUIDE_SIGN_IN,
    GUIDE_ACHIEVE,
    GUIDE_ARENA,
    GUIDE_WEAPON,
    GUIDE_TRIAL,
    GUIDE_EXPEDITION,
    GUIDE_SECOND_BOSS,
    GUIDE_PEAK,
};

inline constexpr std::string_view GUIDE_HERO_FIRST = "Reed";
inline constexpr std::string_view GUIDE_HERO_SECOND = "Bram";
inline constexpr std::string_view GUIDE_HERO_TO_ACTIVATE = "Pip";
inline constexpr std::string_view GUIDE_HERO_FOURTH = "Stella";

}  // namespace GuideDefine

struct GuideStep {
    GuideDefine::Group groupId{};
    int step = 0;

    bool operator==(const GuideStep&) const = default;
};

/// How the guide is to point at a control.
struct GuideOptions {
    std::optional<double> delayTime;   // seconds
    std::string filterUI;              // only while the screen of this name is on top
    std::function<void()> noDelayFun;  // runs instead of waiting
    std::function<void()> clickFun;
};

struct GuideRegistration {
    Weak<DisplayObject> component;
    GuideStep at;
    GuideOptions options;
};

namespace GuideDefine {

inline constexpr Channel<GuideRegistration> GUIDE_REGISTER_COMPONENT{"guideRegisterComponent"};
inline constexpr Channel<GuideStep> GUIDE_UNREGISTER_COMPONENT{"guideUnregisterComponent"};
inline constexpr Channel<GuideStep> GUIDE_REMOVE_MASK{"guideRemoveMask"};
inline constexpr Channel<> GUIDE_REGISTER_SUB_COMPONENT{"guideRegisterSubComponent"};

}  // namespace GuideDefine

}  // namespace moonharbor::legacy
