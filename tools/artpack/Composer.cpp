/*
 * Builds one SVG document per draw and renders it. draw copies the picture under a fresh root, and
 * link walks the copy, turning calc() into numbers and sending each reference to define. define
 * finds the element with locate, copies it into definitions_ and links that copy in turn, so the
 * recursion gathers what the picture needs. definitions_, defined_ and styled_ belong to one draw
 * and are reset there; the sources, the kit and filesRead_ last as long as the composer.
 */
#include "artpack/Composer.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace moonharbor::artpack {
namespace {

// Replaces each `opening`...")" in the text by what `replace` makes of the part between them.
std::string replaceCalls(std::string text, std::string_view opening, const auto& replace) {
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        const auto begin = at + opening.size();
        const auto end = text.find(')', begin);
        if (end == text.npos) throw std::runtime_error(fmt::format("unclosed bracket in \"{}\"", text));
        const std::string replacement = replace(text.substr(begin, end - begin));
        text.replace(at, end + 1 - at, replacement);
        // Goes on behind the replacement, which may contain `opening` again: "url(#d0)" would
        // otherwise be found forever.
        at += replacement.size();
    }
    return text;
}

// The value of a sum such as "100cqw - 50cqh + 4".
double evaluate(const std::string& sum, double width, double height) {
    // Numbers and signs must stand apart by spaces. In a box of 200 by 100 the example gives 200 -
    // 50 + 4 = 154; "100cqw-50cqh" is refused, as its unit reads "cqw-50cqh".
    std::istringstream words(sum);
    double total = 0, sign = 1;
    for (std::string word; words >> word;) {
        if (word == "+" || word == "-") {
            sign = word == "+" ? 1 : -1;
            continue;
        }
        char* rest = nullptr;
        const double number = std::strtod(word.c_str(), &rest);
        const std::string_view unit = rest;
        if (!unit.empty() && unit != "cqw" && unit != "cqh") {
            throw std::runtime_error(fmt::format("cannot evaluate calc({})", sum));
        }
        total += sign * number * (unit.empty() ? 1 : (unit == "cqw" ? width : height) / 100);
    }
    return total;
}

// "100%" counts as a share of `whole`, and so does a missing length.
double lengthOf(pugi::xml_attribute length, double whole) {
    if (!length) return whole;
    return std::string_view(length.value()).ends_with('%') ? length.as_double() * whole / 100
                                                           : length.as_double();
}

void setAttribute(pugi::xml_node element, const char* name, const char* value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

Box viewOf(pugi::xml_node element, Box otherwise) {
    double left = 0, top = 0;
    Box view;
    std::istringstream numbers(element.attribute("viewBox").value());
    // The origin is read only to get past it. Numbers parted by commas fail here, and `otherwise`
    // is used.
    return numbers >> left >> top >> view.width >> view.height ? view : otherwise;
}

// librsvg neither clips a symbol nor resolves percentages against it; it does both for a nested <svg>.
void makeViewport(pugi::xml_node symbol, Box box) {
    symbol.set_name("svg");
    setAttribute(symbol, "width", fmt::format("{}", box.width).c_str());
    setAttribute(symbol, "height", fmt::format("{}", box.height).c_str());
    const auto style = fmt::format("overflow:{};{}", symbol.attribute("overflow").as_string("hidden"),
                                   symbol.attribute("style").value());
    setAttribute(symbol, "style", style.c_str());
}

}  // namespace

Composer::Composer(const std::filesystem::path& kitFolder) {
    // Sorted, since a directory is listed in no fixed order and the order of the kit decides which
    // part answers for an id.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kitFolder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    for (const auto& file : files) {
        kit_.push_back(&open(file));
    }
}

const Source& Composer::open(const std::filesystem::path& path) {
    const auto normal = path.lexically_normal();
    // A source is made once for each normalised path. Map entries do not move, so references and
    // the kit's pointers stay valid as more are added.
    return sources_.try_emplace(normal, normal).first->second;
}

Bitmap Composer::draw(const Source& source, pugi::xml_node picture) {
    const Box box = viewOf(picture, {});
    if (box.width < 1 || box.height < 1) throw std::runtime_error("the viewBox gives no size");

    pugi::xml_document document;
    auto root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("font-family") = "Noto Sans CJK SC";
    root.append_attribute("font-weight") = "700";
    // Later attributes replace earlier ones: the picture's win over its source's, and both over
    // the font given above.
    for (const auto inherited : {source.root(), picture}) {
        for (const auto attribute : inherited.attributes()) {
            setAttribute(root, attribute.name(), attribute.value());
        }
    }
    for (const auto child : picture) {
        root.append_copy(child);
    }

    // Kept apart until the end, because link strips ids and styles from all it walks, and would
    // strip them from the definitions too.
    pugi::xml_document definitions;
    definitions_ = definitions.append_child("defs");
    defined_.clear();
    styled_.clear();
    // The source's rules come after the kit's and so win where selectors weigh the same.
    for (const Source* part : kit_) {
        if (!part->styles().empty()) addStyles(*part);
    }
    addStyles(source);
    link(source, root, box);
    root.prepend_copy(definitions_);

    std::ostringstream svg;
    document.save(svg, "", pugi::format_raw);
    return Bitmap::render(svg.view(), std::lround(box.width), std::lround(box.height));
}

std::pair<const Source*, pugi::xml_node> Composer::locate(const Source& from, const std::string& reference) {
    if (const auto hash = reference.find('#'); hash != reference.npos) {
        const auto id = reference.substr(hash + 1);
        // From "art/a.svg", "b.svg#leaf" is looked up in "art/b.svg" and "#leaf" in "art/a.svg"
        // itself; the kit is asked only when that source lacks the id.
        const Source& home = hash == 0 ? from : open(from.path().parent_path() / reference.substr(0, hash));
        if (const auto element = home.find(id)) return {&home, element};
        for (const Source* part : kit_) {
            if (const auto element = part->find(id)) return {part, element};
        }
    }
    throw std::runtime_error(fmt::format("dangling reference \"{}\" in {}", reference, from.path().string()));
}

void Composer::addStyles(const Source& source) {
    // Marked before its rules are linked: a url() in them may define an element of this same
    // source, which comes back here.
    if (!styled_.insert(&source).second) return;
    filesRead_.insert(source.path());
    for (const auto style : source.styles()) {
        const auto rules = linkUrls(source, style.text().get(), {});
        definitions_.append_child("style").text() = rules.c_str();
    }
}

std::string Composer::define(const Source& from, const std::string& reference, Box box) {
    const auto [home, element] = locate(from, reference);
    // The size is part of the key because link turns lengths into plain numbers. The id is entered
    // before the copy is linked, so an element that leads back to itself at the same size finds
    // its id instead of being copied without end.
    const auto [entry, isNew] =
        defined_.try_emplace({element, box.width, box.height}, fmt::format("d{}", defined_.size()));
    if (isNew) {
        addStyles(*home);
        auto copy = definitions_.append_copy(element);
        link(*home, copy, viewOf(element, box));
        if (std::string_view(element.name()) == "symbol") makeViewport(copy, box);
        // Set last, as link removes the id that was copied along.
        copy.append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
}

void Composer::link(const Source& from, pugi::xml_node element, Box box) {
    element.remove_attribute("id");
    for (auto attribute : element.attributes()) {
        const auto value = replaceCalls(attribute.value(), "calc(", [&](const std::string& sum) {
            return fmt::format("{}", evaluate(sum, box.width, box.height));
        });
        attribute = linkUrls(from, value, box).c_str();
    }
    // Comes after the attributes, so that a width written as calc() is already a number.
    for (auto href : {element.attribute("href"), element.attribute("xlink:href")}) {
        if (!href) continue;
        const Box inner{lengthOf(element.attribute("width"), box.width),
                        lengthOf(element.attribute("height"), box.height)};
        href = ('#' + define(from, href.value(), inner)).c_str();
    }
    for (const auto child : element) {
        link(from, child, box);
    }
    // Rules reach the document through addStyles instead, with their references rewritten.
    while (element.remove_child("style")) {
    }
}

std::string Composer::linkUrls(const Source& from, std::string text, Box box) {
    return replaceCalls(std::move(text), "url(", [&](const std::string& reference) {
        return fmt::format("url(#{})", define(from, reference, box));
    });
}

}  // namespace moonharbor::artpack
