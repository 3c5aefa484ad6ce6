/*
 * Looks up the states of a layout node and loads layouts through a cache kept in UiState. A state
 * is sought by name first and by position second, so layouts that name no states still work.
 */
#include "core/base/Skin.h"

#include "core/base/SkinParser.h"
#include "core/base/UiState.h"
#include "engine/io/Files.h"

namespace moonharbor {

const StateSkin* Skin::getStateSkin(State state) const {
    for (const auto& record : states) {
        if (record.state == state) return &record;
    }
    return nullptr;
}

const StateSkin* Skin::getStateSkinByIndex(int index) const {
    return index >= 1 && index <= std::ssize(states) ? &states[index - 1] : nullptr;
}

const StateSkin* Skin::findState(State state) const {
    const auto* named = getStateSkin(state);
    // State::Down has the value 1, so without a named record it takes index 2, the second record.
    return named ? named : getStateSkinByIndex(static_cast<int>(state) + 1);
}

const StateSkin& Skin::initialState() const {
    const auto* record = findState(State::Normal);
    if (!record) fail("layout node has no states: " + name);
    return *record;
}

SkinPtr loadSkin(std::string_view path) {
    const auto file = std::string(path) + ".json";
    // The reference is to the cache slot itself, so filling it stores the layout. If reading or
    // parsing fails the slot stays null, and a later call tries again.
    auto& skin = UiState::getInstance().skins[file];
    if (!skin) {
        const auto json = engine::Files::getInstance().read(file);
        if (!json) fail("missing layout: " + file);
        skin = parseSkin(*json, file);
    }
    return skin;
}

SkinPtr shareSkin(Skin skin) {
    return std::make_shared<const Skin>(std::move(skin));
}

SkinPtr labelSkin(std::string name, std::string text, float size, Color color) {
    return shareSkin({.name = std::move(name),
                      .type = "Label",
                      .states = {{.text = std::move(text), .size = size, .color = color}}});
}

}  // namespace moonharbor
