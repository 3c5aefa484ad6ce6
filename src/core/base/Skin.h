// A layout: the tree of nodes that names, places and sizes the controls of a screen. Layouts are
// immutable and shared by every control built from them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/text/TextLayout.h"

namespace moonharbor {

/// In the order of the records of a node whose records name no state.
enum class State { Normal, Down, Disable, Over };

using HorizontalAlignment = engine::HAlign;
using VerticalAlignment = engine::VAlign;

/// One picture or text of a node.
struct StateSkin {
    std::string name;
    std::optional<State> state;

    std::string source;  // a frame's name without ".png"
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Rect capInsets{0, 0, 3, 3};  // the stretchable centre of a nine-slice picture

    std::string text;
    float size = 0;
    Color color;
    Color strokeColor;
    float strokeWidth = 0;
};

struct Skin;
using SkinPtr = std::shared_ptr<const Skin>;

struct Skin {
    std::string name;
    std::string type = "Container";
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::vector<SkinPtr> children;
    std::vector<StateSkin> states;
    std::string arg;

    /// A label with an alignment takes the node's size as its text box.
    std::optional<HorizontalAlignment> align;
    VerticalAlignment valign = VerticalAlignment::Middle;

    Vec2 position() const { return {x, y}; }
    Size size() const { return {width, height}; }

    /// The first record that names `state`, or null.
    const StateSkin* getStateSkin(State state) const;
    /// Counts from 1; null beyond the ends.
    const StateSkin* getStateSkinByIndex(int index) const;
    /// The record that names `state`, else the one at the state's position, else null.
    const StateSkin* findState(State state) const;
    const StateSkin& initialState() const;
};

/// The layout at a path such as "res/common/TipsSkin", read once per run. A malformed one throws.
SkinPtr loadSkin(std::string_view path);

/// For nodes made in code.
SkinPtr shareSkin(Skin skin);
SkinPtr labelSkin(std::string name, std::string text, float size, Color color = {});

}  // namespace moonharbor
