// How a hero's figure differs when it stands on the opposing side.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "legacy/hero/HeroDefine.h"

namespace moonharbor::legacy::StandByBoneRes {

/// For each bone, the frames of the hero's skin sheet that replace its displays, from display 0.
using Bones = std::map<std::string, std::vector<std::string>>;

/// Empty for a monster, which has only one look, and for an unknown key.
inline Bones BoneRes(const std::string& hero) {
    const auto* row = HeroDefine::find(hero);
    if (!row || row->tag != HeroDefine::HERO_TAG_HERO) return {};
    return {{"body", {hero + "_foeBody.png"}}};
}

}  // namespace moonharbor::legacy::StandByBoneRes
