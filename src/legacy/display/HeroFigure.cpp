/*
 * Builds the paths of a hero's figure: the folder takes the lowered name, the files keep the name
 * as given.
 */
#include "legacy/display/HeroFigure.h"

#include <fmt/core.h>

#include "legacy/utils/Lowered.h"

namespace moonharbor::legacy::HeroFigure {
namespace {

std::string folderOf(const std::string& hero) {
    return "res/armature/" + lowered(hero);
}

}  // namespace

// The small figure has a subfolder of its own; the skin lies one level up.
std::string fileOf(const std::string& hero) {
    return fmt::format("{}/small/{}.json", folderOf(hero), hero);
}

std::string skinOf(const std::string& hero) {
    return fmt::format("{}/{}Skin.plist", folderOf(hero), hero);
}

}  // namespace moonharbor::legacy::HeroFigure
