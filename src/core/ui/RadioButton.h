// A button that shows whether it is selected. A click selects it within a group, and toggles it elsewhere.
#pragma once

#include "core/ui/Button.h"

namespace moonharbor {

class RadioButton : public Button {
public:
    using Button::Button;

    bool closed = false;  // its group reports a click, but does not select it

    bool getSelected() const { return selected_; }
    /// Raises "selected" and "change" on a change, and tells the group nothing.
    void setSelected(bool selected);

    /// A number of the screen's own, such as the index of the tab that this button stands for.
    std::optional<int> getData() const { return data_; }
    void setData(int data) { data_ = data; }

protected:
    void onTouchEvent(const TouchRecord&) override {}
    void onClick() override;

private:
    bool selected_ = false;
    std::optional<int> data_;
};

}  // namespace moonharbor
