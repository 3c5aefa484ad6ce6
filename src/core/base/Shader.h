// Named drawing effects for engine nodes. Passing no effect restores normal drawing.
#pragma once

#include "engine/render/Effect.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {
// Declared only, since this header takes the armature by reference and never looks inside it.
class ArmatureNode;
}

namespace moonharbor::Shader {

using engine::Effect;

// These constants choose a kind and leave every parameter at its default. Use the functions below
// for effects that need their own sizes, thresholds or colours.
inline constexpr Effect SHADER_TYPE_GRAY{Effect::Kind::Gray};
inline constexpr Effect SHADER_TYPE_FROZEN{Effect::Kind::Frozen};
inline constexpr Effect SHADER_TYPE_ICE{Effect::Kind::Ice};
inline constexpr Effect SHADER_TYPE_POISON{Effect::Kind::Poison};
inline constexpr Effect SHADER_TYPE_STONE{Effect::Kind::Stone};
inline constexpr Effect SHADER_TYPE_BANISH{Effect::Kind::Banish};
inline constexpr Effect SHADER_TYPE_SHADOW{Effect::Kind::Shadow};
inline constexpr Effect SHADER_TYPE_RELIEF{Effect::Kind::Relief};
inline constexpr Effect SHADER_TYPE_BLUR{Effect::Kind::Blur};
inline constexpr Effect SHADER_TYPE_NEGATIVE{Effect::Kind::Negative};
inline constexpr Effect SHADER_TYPE_OUTLINE{Effect::Kind::Outline};
inline constexpr Effect SHADER_TYPE_BLACKWHITE{Effect::Kind::BlackWhite};
inline constexpr Effect SHADER_TYPE_BLINK{Effect::Kind::Blink};

constexpr Effect Relief(Size size = {}) {
    return {.kind = Effect::Kind::Relief, .reliefSize = size};
}

constexpr Effect Blur(Vec2 size) {
    return {.kind = Effect::Kind::Blur, .blurSize = size};
}

constexpr Effect Outline(float threshold, float radius, Color color) {
    return {.kind = Effect::Kind::Outline, .threshold = threshold, .radius = radius, .outlineColor = color};
}

constexpr Effect BlackWhite(float threshold) {
    return {.kind = Effect::Kind::BlackWhite, .threshold = threshold};
}

// Sets the effect on this node alone; its children are not visited.
inline void setShader(engine::Node& node, const Effect& effect = {}) {
    node.setEffect(effect);
}

/// Reaches every picture on the bones, those of nested armatures too.
void setArmatureShader(const engine::ArmatureNode& armature, const Effect& effect = {});

// Visits the node first and then each subtree, so a node with two children, one of which has a
// child of its own, gets four calls. Effects set earlier on single descendants are replaced too.
// Nodes added afterwards are not reached, so the call must be repeated for them.
inline void setCascadeShader(engine::Node& node, const Effect& effect = {}) {
    setShader(node, effect);
    for (const auto& child : node.getChildren()) {
        setCascadeShader(*child, effect);
    }
}

}  // namespace moonharbor::Shader
