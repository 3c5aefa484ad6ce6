#include "legacy/display/HeroFigure.h"

#include <cctype>

#include <fmt/core.h>

namespace moonharbor::legacy::HeroFigure {
namespace {

std::string folderOf(std::string hero) {
    for (char& letter : hero) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return "res/armature/" + hero;
}

}  // namespace

std::string fileOf(const std::string& hero) {
    return fmt::format("{}/small/{}.json", folderOf(hero), hero);
}

std::string skinOf(const std::string& hero) {
    return fmt::format("{}/{}Skin.plist", folderOf(hero), hero);
}

}  // namespace moonharbor::legacy::HeroFigure
