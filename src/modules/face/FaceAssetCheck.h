// A developer's check of the wardrobe tables against the picture files.
#pragma once

#include <string>
#include <vector>

namespace moonharbor {

/// One line for each catalogue picture, thumbnail, hair shadow or preset picture that cannot be loaded, and
/// for each picture without a row in the part attributes.
std::vector<std::string> findWardrobeFaults();

}  // namespace moonharbor
