/*
 * Exports one SVG source, then records the files it depended on as a make rule. The export runs
 * first, so when it throws, the dependency file is left untouched.
 */
#include <fstream>
#include <iostream>

#include "artpack/Export.h"

namespace {

namespace fs = std::filesystem;

std::string escapeSpaces(const fs::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// A make rule that has the dependency file itself as its target.
void writeDependencies(const fs::path& file, const std::set<fs::path>& inputs) {
    fs::create_directories(file.parent_path());
    std::ofstream rule(file);
    rule << escapeSpaces(file) << ':';
    for (const auto& input : inputs) {
        rule << ' ' << escapeSpaces(input);
    }
    // endl also flushes, so a failure to open or write the file shows up here at the latest.
    if (!(rule << std::endl)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: moonharbor-artpack SOURCE.svg KIT_FOLDER OUTPUT_FOLDER DEPENDENCY_FILE\n";
        return 2;
    }
    try {
        writeDependencies(argv[4], moonharbor::artpack::exportSource(argv[1], argv[2], argv[3]));
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": error: " << error.what() << '\n';
        return 1;
    }
}
