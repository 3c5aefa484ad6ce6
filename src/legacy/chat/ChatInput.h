// The chat panel's input line. In the private channel it makes room on its left for the partner's name.
#pragma once

#include <memory>
#include <string>

#include "core/base/Control.h"
#include "core/ui/Label.h"
#include "engine/input/EditBoxNode.h"

namespace moonharbor::legacy {

class ChatInput : public Tracked {
public:
    /// Works the input controls of the panel's layout, and must not outlive the panel.
    explicit ChatInput(Control& panel);

    std::string getText() const { return box_->getText(); }
    void empty();

    /// The whole width, with the text that was typed last.
    void showLong();
    /// The short form, with nothing in it.
    void showPrivate();
    /// An empty name asks for a partner.
    void setTargetName(std::string_view name);

private:
    void onEdit(engine::EditEvent event);
    void layOut(bool isPrivate);

    DisplayObject& longBg_;
    DisplayObject& shortBg_;
    Label& target_;
    std::shared_ptr<engine::EditBoxNode> box_;
    float boxX_;  // this and the size are those of the long form
    Size boxSize_;
    std::string pending_;
};

}  // namespace moonharbor::legacy
