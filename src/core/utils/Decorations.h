// Small ready-made pictures and animations.
// `addAttrTips` (a "name+value" tip that floats up, as a stat that has just grown), `getDrawBoxNode` (a
// rectangle's outline, for seeing hit boxes while debugging) and `createAnimation` (frames of a loaded sheet
// played in order by their numbered names) have no caller; they are for a screen that rewards the player, for
// a debugging overlay, and for a sheet animation that has no layout node.
#pragma once

#include <optional>
#include <string>

#include "core/base/Sprite.h"
#include "core/ui/Label.h"

namespace moonharbor {
class RichText2;
namespace engine {
class ArmatureNode;
}
}  // namespace moonharbor

namespace moonharbor::Common {

/// A spinner that turns once in 2 s, for the caller to add.
engine::NodePtr getRotateFlower();

/// Floats "name+value" up from `position` in `control`, or from above the middle of the scene.
void addAttrTips(std::string_view attribute, int value, Control* control = nullptr, Vec2 position = {});

/// Stops the label's actions and counts it up to `maximum`, faster and faster.
void addNumAction(Label& label, std::int64_t maximum, const std::string& prefix = {},
                  const std::string& suffix = {});

/// The outline of a rectangle.
engine::NodePtr getDrawBoxNode(Rect box, Color color = {255, 0, 0, 200});

/// Plays the loaded frames named `baseName` and a four-digit number, 24 a second at a `speed` of 1.
engine::ActionPtr createAnimation(const std::string& baseName, double speed, int first, int last);

/// Puts a picture file behind the control's children; null when it cannot be read.
Sprite* addBg(Control& control, const std::string& picture);

/// Plays a movement of a loaded armature on the node's centre, moved by `offset`.
std::shared_ptr<engine::ArmatureNode> setBtnAnimation(engine::Node& node, const std::string& armatureName,
                                                      const std::string& animationName, Vec2 offset = {});

/// Replaces the label by an empty rich text of its width that hangs from its top.
RichText2& createRichText(Label& label, float size, Color color);

}  // namespace moonharbor::Common
