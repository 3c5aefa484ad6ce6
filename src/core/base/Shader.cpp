/*
 * Applies an effect to each display of an armature and to all nodes beneath it.
 */
#include "core/base/Shader.h"

#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor::Shader {

void setArmatureShader(const engine::ArmatureNode& armature, const Effect& effect) {
    for (const auto& display : armature.getDisplays())
        setCascadeShader(*display, effect);
}

}  // namespace moonharbor::Shader
