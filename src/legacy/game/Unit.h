// Something that stands on the map. By itself it draws nothing.
#pragma once

#include <optional>

#include "core/base/Control.h"

namespace moonharbor::legacy {

inline constexpr std::string_view UI_UNIT_TYPE = "Unit";

class Unit : public Control {
public:
    explicit Unit(std::string unitName) : Unit(std::move(unitName), UI_UNIT_TYPE) {}

    const std::string_view uiType;
    std::optional<int> id;  // given by the owner; unique among the units of one type

protected:
    Unit(std::string unitName, std::string_view type)
        : Control(std::move(unitName), std::make_shared<engine::Node>()), uiType(type) {}
};

}  // namespace moonharbor::legacy
