#include "artpack/Sheet.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace moonharbor::artpack {
namespace {

constexpr int kWidthStep = 64;

// A frame's opaque area is told where it is at least this wide and high, less a margin that the averaging of
// a copy halved twice and the filtering of a drawn one can reach.
constexpr int kOpaqueSideAtLeast = 64;
constexpr int kOpaqueMargin = 5;

// A frame's clear area around its centre is told where it is at least this wide and high, less a margin wider
// than any texel's reach from a copy halved twice.
constexpr int kClearSideAtLeast = 16;
constexpr int kClearMargin = 8;

// The grid squares that a frame's side takes up, with a gutter at each end.
int squaresFor(int pixels) {
    return (pixels + Sheet::kGutter - 1) / Sheet::kGutter + 2;
}

pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addText(pugi::xml_node dict, const std::string& key, const std::string& text) {
    addEntry(dict, key, "string").text() = text.c_str();
}

std::string pairText(const auto& first, const auto& second) {
    return fmt::format("{{{},{}}}", first, second);
}

std::string areaText(Area area) {
    return pairText(pairText(area.x, area.y), pairText(area.width, area.height));
}

// `area` less `margin` on every side, where it is still at least `side` wide and high; otherwise empty.
Area inset(Area area, int margin, int side) {
    if (area.width < side + 2 * margin || area.height < side + 2 * margin) return {};
    return {area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
}

// Empty when too small to tell.
Area opaqueAreaOf(const Bitmap& picture, Area visible) {
    if (inset(visible, kOpaqueMargin, kOpaqueSideAtLeast).width == 0) return {};
    return inset(picture.opaqueWithin(visible), kOpaqueMargin, kOpaqueSideAtLeast);
}

// Around the picture's centre, where a ring is swept from; empty when too small to tell.
Area clearAreaOf(const Bitmap& picture, Area visible) {
    return inset(picture.clearAround(picture.width() / 2, picture.height() / 2, visible), kClearMargin,
                 kClearSideAtLeast);
}

}  // namespace

void Sheet::add(std::string name, Bitmap picture) {
    const Area visible = picture.visibleArea();
    const auto place = std::ranges::upper_bound(frames_, visible.height, std::greater(),
                                                [](const Frame& frame) { return frame.visible.height; });
    frames_.insert(place, {std::move(name), std::move(picture), visible});
}

void Sheet::save(const std::filesystem::path& stem) const {
    auto layout = smallestLayout(kPreferredSide);
    if (!layout) layout = smallestLayout(kLargestSide);
    if (!layout) {
        throw std::runtime_error(
            fmt::format("the sheet is overfull: its frames do not fit {0} x {0}", kLargestSide));
    }
    paint(*layout).save(stem.string() + ".png");
    describe(*layout, stem.string() + ".plist");
}

// Drops each frame where the skyline of those before it is lowest. No frame may be wider than `width`.
Sheet::Layout Sheet::arrange(int width) const {
    Layout layout{.width = kGutter, .height = kGutter};
    std::vector<int> skyline(width / kGutter);
    for (const Frame& frame : frames_) {
        const int span = squaresFor(frame.visible.width);
        Area cell{0, std::numeric_limits<int>::max(), span * kGutter,
                  squaresFor(frame.visible.height) * kGutter};
        for (int column = 0; column + span <= std::ssize(skyline); ++column) {
            if (column > 0 && skyline[column] == skyline[column - 1]) continue;
            const int top = *std::max_element(skyline.begin() + column, skyline.begin() + column + span);
            if (top < cell.y) {
                cell.x = column * kGutter;
                cell.y = top;
            }
        }
        std::fill_n(skyline.begin() + cell.x / kGutter, span, cell.y + cell.height);
        layout.width = std::max(layout.width, cell.x + cell.width);
        layout.height = std::max(layout.height, cell.y + cell.height);
        layout.cells.push_back(cell);
    }
    return layout;
}

std::optional<Sheet::Layout> Sheet::smallestLayout(int side) const {
    int narrowest = kWidthStep;
    for (const Frame& frame : frames_) {
        narrowest = std::max(narrowest, squaresFor(frame.visible.width) * kGutter);
    }
    std::optional<Layout> best;
    for (int width = side; width >= narrowest; width -= kWidthStep) {
        Layout layout = arrange(width);
        if (layout.height > side) continue;
        if (!best || layout.width * layout.height < best->width * best->height) best = std::move(layout);
    }
    return best;
}

Bitmap Sheet::paint(const Layout& layout) const {
    Bitmap texture(layout.width, layout.height);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& [name, picture, visible] = frames_[i];
        const Area cell = layout.cells[i];
        for (int y = 0; y < cell.height; ++y) {
            const int row = visible.y + std::clamp(y - kGutter, 0, visible.height - 1);
            for (int x = 0; x < cell.width; ++x) {
                const int column = visible.x + std::clamp(x - kGutter, 0, visible.width - 1);
                texture.at(cell.x + x, cell.y + y) = picture.at(column, row);
            }
        }
    }
    return texture;
}

void Sheet::describe(const Layout& layout, const std::filesystem::path& plist) const {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const auto frames = addEntry(root.append_child("dict"), "frames", "dict");
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& [name, picture, visible] = frames_[i];
        const Area cell = layout.cells[i];
        const auto entry = addEntry(frames, name, "dict");
        addText(entry, "frame",
                areaText({cell.x + kGutter, cell.y + kGutter, visible.width, visible.height}));
        addText(entry, "sourceColorRect", areaText(visible));
        addText(entry, "sourceSize", pairText(picture.width(), picture.height()));
        if (picture.isOpaque(visible)) {
            addEntry(entry, "opaque", "true");
        } else if (const Area opaque = opaqueAreaOf(picture, visible); opaque.width > 0) {
            addText(entry, "opaqueRect", areaText(opaque));
        }
        if (const Area clear = clearAreaOf(picture, visible); clear.width > 0)
            addText(entry, "clearRect", areaText(clear));
    }
    if (!document.save_file(plist.c_str(), "  ")) throw std::runtime_error("cannot write " + plist.string());
}

}  // namespace moonharbor::artpack
