// Turns a symbol, or a whole source, into a self-contained SVG document and draws it. The document holds
// only what the picture refers to, whether that lives in its own source, in the kit or in another source.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "artpack/Bitmap.h"
#include "artpack/Source.h"

namespace moonharbor::artpack {

// The size of a viewport: what percentages and the units cqw and cqh are hundredths of.
struct Box {
    double width = 0, height = 0;
};

class Composer {
public:
    explicit Composer(const std::filesystem::path& kitFolder);

    // The source lives as long as the composer.
    const Source& open(const std::filesystem::path& path);

    // `picture` is the root of `source` or one of its symbols; its viewBox gives the size.
    Bitmap draw(const Source& source, pugi::xml_node picture);

    // Every file that the pictures drawn so far took something from.
    const std::set<std::filesystem::path>& filesRead() const { return filesRead_; }

private:
    std::pair<const Source*, pugi::xml_node> locate(const Source& from, const std::string& reference);
    void addStyles(const Source& source);

    // Copies the referenced element into the document, once for each size, and returns its id there.
    std::string define(const Source& from, const std::string& reference, Box box);

    // Rewrites a copied element and its descendants so that they work in the composed document.
    void link(const Source& from, pugi::xml_node element, Box box);
    std::string linkUrls(const Source& from, std::string text, Box box);

    std::map<std::filesystem::path, Source> sources_;
    std::vector<const Source*> kit_;
    std::set<std::filesystem::path> filesRead_;

    // Of the picture being composed.
    pugi::xml_node definitions_;
    std::map<std::tuple<pugi::xml_node, double, double>, std::string> defined_;
    std::set<const Source*> styled_;
};

}  // namespace moonharbor::artpack
