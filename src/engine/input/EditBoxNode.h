// One line of editable text, anchored at its centre. The Director gives it the focus when a touch ends on
// it, and takes the focus away on a touch elsewhere, on Return or Escape, and when the box disappears. The
// caret, the keys and the limit go by grapheme cluster, the characters a reader counts, so that an emoji
// sequence or a letter with its marks is never split.
#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class TextNode;

/// Return follows the Ended that the return key causes.
enum class EditEvent { Began, Changed, Ended, Return };

class EditBoxNode : public Node {
public:
    /// The background is stretched as a nine-slice.
    explicit EditBoxNode(Size size, std::optional<SpriteFrame> background = {});

    void setHandler(std::function<void(EditEvent)> handler) { handler_ = std::move(handler); }

    std::string getText() const;

    /// Takes what the limit allows, cut at a cluster's end, and raises nothing.
    void setText(const std::string& text);

    /// In clusters; 0 or less means no limit. A lower limit cuts the text.
    void setMaxLength(int clusters);

    void setFont(const std::string& name, float size);
    void setFontColor(Color color);
    void setPlaceHolder(const std::string& text);
    void setContentSize(Size size) override;

private:
    friend class Director;

    void setEditing(bool editing);
    void placeCaret(Vec2 world);
    void insert(const std::string& text);
    void compose(const std::string& text);
    void press(EditKey key);
    /// The characters [from, to), which are whole clusters.
    void erase(std::size_t from, std::size_t to);
    void raise(EditEvent event);
    void refresh();

    NodePtr background_;
    NodePtr viewport_;
    std::shared_ptr<TextNode> label_;
    NodePtr caret_;
    NodePtr underline_;

    std::function<void(EditEvent)> handler_;
    std::u32string text_;
    std::u32string composition_;  // shown at the caret, not yet part of the text
    std::string placeHolder_;
    std::size_t caretIndex_ = 0;  // in characters, always where a cluster begins or at the end
    int maxLength_ = 0;
    bool editing_ = false;
};

}  // namespace moonharbor::engine
