// The helpers that nearly every screen uses; all lie in the namespace Common.
#pragma once

#include "core/utils/Text.h"
#include "core/utils/Toasts.h"
#include "core/utils/Widgets.h"
