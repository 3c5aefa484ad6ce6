// What the victory and the defeat page share: a layer of colour that covers the window behind them.
#pragma once

#include <string>
#include <vector>

#include "core/base/Control.h"

namespace moonharbor::legacy {

/// The heroes' keys in the order of their places; an empty one is an empty place.
using Formation = std::vector<std::string>;

class SettlementPage : public Control {
public:
    void addStage() override;

protected:
    /// `layout` names both the layout and the sheet.
    SettlementPage(const std::string& layout, Color backdrop);

    void close();
    /// Of the window's size.
    Control& backdrop() const { return backdrop_; }

private:
    Control& backdrop_;
};

}  // namespace moonharbor::legacy
