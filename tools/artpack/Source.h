// One parsed SVG file, with its elements indexed by id.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace moonharbor::artpack {

class Source {
public:
    // Throws on malformed XML and on an id that is used twice.
    explicit Source(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::vector<pugi::xml_node>& styles() const { return styles_; }

    // An empty node when no element has that id.
    pugi::xml_node find(const std::string& id) const;

private:
    void index(pugi::xml_node element);

    std::filesystem::path path_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> ids_;
    std::vector<pugi::xml_node> styles_;
};

}  // namespace moonharbor::artpack
