// How the screen manager opens and closes a screen.
#pragma once

namespace moonharbor {

struct UI_EFFECT {
    bool kBg = false;        // the backdrop lies under it (main scene)
    bool kGray = false;      // a grey mask lies under it
    bool kSlideIn = false;   // enters from the right
    bool kSlideOut = false;  // leaves to the left
    bool kScaleIn = false;   // grows from its centre
    bool kScaleOut = false;  // shrinks to its centre
    bool kFull = false;      // is raised above everything in its parent
    bool kLabel = false;     // leaves the balances in view
};

inline constexpr UI_EFFECT FIRST_TEMP{.kBg = true, .kGray = true};
inline constexpr UI_EFFECT FIRST_TEMP_FULL{.kBg = true, .kGray = true, .kFull = true};
inline constexpr UI_EFFECT FIRST_TEMP_LABEL{.kBg = true, .kGray = true, .kLabel = true};
inline constexpr UI_EFFECT FIRST_TEMP_RAW{.kGray = true, .kFull = true, .kLabel = true};
inline constexpr UI_EFFECT SECOND_TEMP{.kGray = true, .kFull = true};
inline constexpr UI_EFFECT SECOND_TEMP_FULL = SECOND_TEMP;
inline constexpr UI_EFFECT THIRD_TEMP{.kGray = true, .kScaleIn = true, .kScaleOut = true, .kFull = true};
inline constexpr UI_EFFECT THIRD_TEMP_NOGRAY{.kScaleIn = true, .kScaleOut = true, .kFull = true};

/// A second base for screens that ask for effects.
class HasUIEffect {
public:
    virtual UI_EFFECT uiEffect() const = 0;

protected:
    ~HasUIEffect() = default;
};

}  // namespace moonharbor
