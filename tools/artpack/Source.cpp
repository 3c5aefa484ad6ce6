/*
 * Loads an SVG file and walks its tree once, parents before children, to fill the id index and the
 * list of style elements. The nodes kept there are handles into the document, so they are valid
 * only while the Source lives.
 */
#include "artpack/Source.h"

#include <stdexcept>

#include <fmt/core.h>

namespace moonharbor::artpack {

Source::Source(std::filesystem::path path) : path_(std::move(path)) {
    const auto parsed = document_.load_file(path_.c_str());
    if (!parsed) {
        throw std::runtime_error(
            fmt::format("{} at byte {} of {}", parsed.description(), parsed.offset, path_.string()));
    }
    index(root());
}

pugi::xml_node Source::find(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? pugi::xml_node() : found->second;
}

void Source::index(pugi::xml_node element) {
    // emplace leaves an existing entry alone and reports false, which reveals the duplicate.
    if (const auto id = element.attribute("id"); id && !ids_.emplace(id.value(), element).second) {
        throw std::runtime_error(fmt::format("duplicate id \"{}\" in {}", id.value(), path_.string()));
    }
    if (std::string_view(element.name()) == "style") styles_.push_back(element);
    for (const auto child : element) {
        index(child);
    }
}

}  // namespace moonharbor::artpack
