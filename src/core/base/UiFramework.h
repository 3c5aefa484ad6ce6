// The framework's services for one run, each declared after those it needs. The owner calls
// `stage.shutDown()` before it destroys any service that screens use.
#pragma once

#include "core/base/FileOwners.h"
#include "core/base/Stage.h"
#include "core/base/UiState.h"
#include "core/managers/UIManager.h"

namespace moonharbor {

struct UiFramework {
    FileOwners files;
    UiState state;
    UIManager screens;
    Stage stage;
};

}  // namespace moonharbor
