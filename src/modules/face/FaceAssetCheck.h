// A developer's checks of the wardrobe tables and the picture files.
#pragma once

#include <string>
#include <vector>

namespace moonharbor {

/// One line for each catalogue picture, thumbnail, hair shadow or preset picture that cannot be loaded, and
/// for each picture without a row in the part attributes.
std::vector<std::string> findWardrobeFaults();

/// A line for the dye's row in the built-in palette and one for its row in the catalogue, where it has them.
std::vector<std::string> describeDye(int id);

}  // namespace moonharbor
