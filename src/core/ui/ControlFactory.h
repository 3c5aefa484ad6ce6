// Builds the control that a layout node's type names; any other type gives a plain Control.
#pragma once

#include "core/base/DisplayObject.h"
#include "core/base/Skin.h"

namespace moonharbor {

DisplayObjectPtr buildControl(const SkinPtr& skin);

}  // namespace moonharbor
