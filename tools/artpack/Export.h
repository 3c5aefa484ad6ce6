// Turns one source under art/ into the files that the client loads. The source's name says how:
//   Name.sheet.svg   each top-level symbol is the frame "<id>.png" of Name.plist and Name.png
//   any.files.svg    each top-level symbol is the file <id>.png, or <data-file>.png (a .jpg name is kept)
//   Name.svg         the whole document is Name.png
#pragma once

#include <filesystem>
#include <set>

namespace moonharbor::artpack {

// Returns the files that the result depends on.
std::set<std::filesystem::path> exportSource(const std::filesystem::path& sourceFile,
                                             const std::filesystem::path& kitFolder,
                                             const std::filesystem::path& outputFolder);

}  // namespace moonharbor::artpack
