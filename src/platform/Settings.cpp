/*
 * Reads the settings file into a Settings object, strictly: an unreadable file, malformed JSON, an
 * unknown key or a value that is not a string each throws with the path in the message. `load`
 * walks the keys of the file and uses a table to find the member each one fills.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/io/PrivateFile.h"

namespace moonharbor {

namespace {

struct Field {
    std::string_view key;
    std::string Settings::*member;
};

// A new setting needs a row here as well as its member, or `load` rejects a file that names it.
constexpr Field kFields[] = {
    {"publicHost", &Settings::publicHost},
    {"internalHost", &Settings::internalHost},
    {"staticHost", &Settings::staticHost},
    {"reportHost", &Settings::reportHost},
    {"payHost", &Settings::payHost},
    {"testServerIP", &Settings::testServerIP},
    {"internalServerIP", &Settings::internalServerIP},
    {"publicServerIP", &Settings::publicServerIP},
    {"pushAppId", &Settings::pushAppId},
    {"statisKeyA", &Settings::statisKeyA},
    {"statisKeyB", &Settings::statisKeyB},
    {"statisKeyC", &Settings::statisKeyC},
    {"statisKeyD", &Settings::statisKeyD},
    {"reportKey", &Settings::reportKey},
    {"voiceAppId", &Settings::voiceAppId},
    {"voiceAppKey", &Settings::voiceAppKey},
    {"voiceOpenIdPrefix", &Settings::voiceOpenIdPrefix},
    {"apiKey", &Settings::apiKey},
    {"supportGroup", &Settings::supportGroup},
    {"tipGroup", &Settings::tipGroup},
    {"playersGroup", &Settings::playersGroup},
    {"customerService", &Settings::customerService},
    {"defaultAccount", &Settings::defaultAccount},
    {"homePage", &Settings::homePage},
};

}  // namespace

Settings Settings::load(const std::string& path) {
    const auto fault = [&](std::string_view what) {
        return std::runtime_error(fmt::format("settings file {}: {}", path, what));
    };

    const auto text = engine::readFile(path);
    if (!text) throw fault("cannot be read");
    // With exceptions switched off, malformed text yields a discarded value, which is no object
    // either, so the next check catches both cases.
    const auto object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object()) throw fault("is not a JSON object");

    Settings settings;
    for (const auto& [key, value] : object.items()) {
        const Field* field = std::ranges::find(kFields, key, &Field::key);
        // Refusing unknown keys keeps a misspelt name from silently leaving the default in force.
        if (field == std::end(kFields)) throw fault(fmt::format("\"{}\" is not a setting", key));
        if (!value.is_string()) throw fault(fmt::format("\"{}\" is not a text", key));
        // Members the file does not name keep their defaults, while an empty string in the file
        // does replace one.
        settings.*field->member = value.get<std::string>();
    }
    return settings;
}

}  // namespace moonharbor
