// The shared screens, which any module may open by path.
#pragma once

namespace moonharbor::legacy {

class ScreenRegistry;

/// Builds and loads nothing. Calling it again changes nothing.
void registerCommonScreens(ScreenRegistry& registry);

}  // namespace moonharbor::legacy
