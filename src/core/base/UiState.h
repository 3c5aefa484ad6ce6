// The little that all controls of one run share.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/Skin.h"
#include "core/base/Tracked.h"
#include "engine/base/Service.h"

namespace moonharbor {

struct UiState : Service<UiState> {
    std::unordered_map<std::string, SkinPtr> skins;

    /// Objects removed in this frame. They are freed in the next, so the code that removed one, and
    /// whatever called that code, can carry on with its references.
    std::vector<std::shared_ptr<Tracked>> retired;

    Weak<Tracked> beganButton;       // received the latest "began"
    Weak<Tracked> outsideTouchMark;  // the pop-up outside whose children the latest touch began
    float pageSpeedFactor = 20;      // of every paged view's fast flip

    /// Numbers the rich texts and their parts, whose names must differ.
    int labelIndex = 0;
};

}  // namespace moonharbor
