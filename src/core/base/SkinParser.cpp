/*
 * Builds an immutable tree of layout nodes from JSON text. The reader descends recursively, checks
 * what each type of node must have, and shares every finished node with its parent. One path
 * string follows the descent, so that an error can say where in the tree it arose.
 */
#include "core/base/SkinParser.h"

#include <initializer_list>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Contract.h"

namespace moonharbor {

namespace {

using Json = nlohmann::json;

/// `words` spells the enumerators in their order.
template <class Enum>
std::optional<Enum> readWord(const Json& record, const char* key,
                             std::initializer_list<std::string_view> words) {
    // A missing key is allowed and gives no value, while an unknown word is an error. The word's
    // position becomes the enumerator: "disable" stands at 2 and gives State::Disable, so the list
    // must match the enum's order.
    if (!record.contains(key)) return std::nullopt;
    const auto word = record.at(key).get<std::string>();
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) fail(fmt::format("unknown {} \"{}\"", key, word));
    return static_cast<Enum>(found - words.begin());
}

/// Layouts store colours blue first.
Color readColor(const Json& bgr) {
    return {bgr.at(2), bgr.at(1), bgr.at(0)};
}

// Missing fields take defaults, but a field of the wrong type throws. "status" is preferred to
// "state", and "source" to "img".
StateSkin readState(const Json& record) {
    StateSkin state{
        .name = record.value("name", ""),
        .state = readWord<State>(record, record.contains("status") ? "status" : "state",
                                 {"normal", "down", "disable", "over"}),
        .source = record.value("source", record.value("img", "")),
        .x = record.value("x", 0.f),
        .y = record.value("y", 0.f),
        .width = record.value("width", 0.f),
        .height = record.value("height", 0.f),
        .capInsets = {record.value("left", 0.f), record.value("bottom", 0.f), record.value("midWidth", 3.f),
                      record.value("midHeight", 3.f)},
        .text = record.value("text", ""),
        .size = record.value("size", 0.f),
    };
    if (record.contains("color")) state.color = readColor(record.at("color"));
    // The stroke's first three numbers are its colour and the fourth its width, so [0, 0, 255, 2]
    // is a red stroke 2 wide.
    if (record.contains("stroke")) {
        state.strokeColor = readColor(record.at("stroke"));
        state.strokeWidth = record.at("stroke").at(3);
    }
    return state;
}

std::vector<StateSkin> readStates(const Json& node) {
    std::vector<StateSkin> states;
    if (node.contains("states")) {
        for (const auto& record : node.at("states")) {
            states.push_back(readState(record));
        }
    }
    // A check box keeps its two pictures under their states' names.
    for (const auto& [key, state] : {std::pair{"normal", State::Normal}, std::pair{"down", State::Down}}) {
        // These records follow those from "states", and the key decides their state whatever the
        // record itself says.
        if (node.contains(key)) states.emplace_back(readState(node.at(key))).state = state;
    }
    return states;
}

/// `path` names the node being read, for the error message.
SkinPtr readNode(const Json& node, std::string& path) {
    const auto parentLength = path.size();
    // The name is required. It is read before the path grows, so an error about a missing name
    // points to the parent.
    Skin skin{.name = node.at("name")};
    path += "/" + skin.name;

    skin.type = node.value("type", skin.type);
    skin.x = node.value("x", 0.f);
    skin.y = node.value("y", 0.f);
    skin.width = node.value("width", 0.f);
    skin.height = node.value("height", 0.f);
    skin.states = readStates(node);
    skin.arg = node.value("arg", "");
    skin.align = readWord<HorizontalAlignment>(node, "align", {"left", "center", "right"});
    skin.valign =
        readWord<VerticalAlignment>(node, "valign", {"top", "middle", "bottom"}).value_or(skin.valign);

    // Pictures, labels and check boxes need at least one state, and their children are not read. A
    // drag bar needs neither states nor children. Every other type, unknown ones included, must
    // have an array of children, which may be empty.
    if (skin.type == "Image" || skin.type == "Image9" || skin.type.starts_with("Label") ||
        skin.type == "CheckBox") {
        require(!skin.states.empty(), "no states");
    } else if (skin.type != "DragBar") {
        require(node.contains("children") && node.at("children").is_array(), "no children");
        for (const auto& child : node.at("children")) {
            skin.children.push_back(readNode(child, path));
        }
    }

    // This is reached only on success. When a node throws, the path keeps its full length, such as
    // "/root/list/item", for the message in parseSkin.
    path.resize(parentLength);
    return shareSkin(std::move(skin));
}

}  // namespace

SkinPtr parseSkin(std::string_view json, std::string_view origin) {
    std::string path;
    try {
        return readNode(Json::parse(json), path);
    } catch (const std::exception& error) {
        fail(fmt::format("malformed layout {} at \"{}\": {}", origin, path, error.what()));
    }
}

}  // namespace moonharbor
