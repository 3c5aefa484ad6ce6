/*
 * Holds the whole store in a map that is filled once, at construction. Getters and setters touch
 * only that map, so a change reaches the file at the next flush, which writes every value again.
 */
#include "engine/io/KeyValueStore.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/PrivateFile.h"

namespace moonharbor::engine {

namespace fs = std::filesystem;
using nlohmann::json;

KeyValueStore::KeyValueStore(const std::string& directory) : path_(fs::path(directory) / "store.json") {
    removeAbandonedDrafts(path_);
    const auto text = readFile(path_);
    if (!text || load(*text)) return;

    // load may have taken some values before it met the bad one.
    values_.clear();
    const std::string aside = path_ + ".damaged";
    std::error_code ignored;
    fs::rename(path_, aside, ignored);
    trace("the store is damaged and was moved to {}", aside);
}

// Parsing without exceptions gives a discarded value for broken text, which is no object either.
// One null, fraction, list or nested object makes the whole store count as damaged.
bool KeyValueStore::load(const std::string& text) {
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return false;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            values_[key] = value.get<std::int64_t>();
        } else if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else {
            return false;
        }
    }
    return true;
}

template <class T>
T KeyValueStore::get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // get_if gives null for another type, so an integer read as a boolean yields the fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a string so that T is a type the variant holds.
    return get(key, std::string(fallback));
}

std::int64_t KeyValueStore::getInteger(std::string_view key, std::int64_t fallback) const {
    return get(key, fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

void KeyValueStore::setString(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
}

void KeyValueStore::setInteger(std::string_view key, std::int64_t value) {
    values_[std::string(key)] = value;
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    values_[std::string(key)] = value;
}

void KeyValueStore::flush() {
    json object = json::object();
    for (const auto& [key, value] : values_) {
        object[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // Bytes that are not valid UTF-8 are written as replacement characters; by default dump would
    // throw on them.
    if (!writePrivateFile(path_, object.dump(1, ' ', false, json::error_handler_t::replace) + '\n')) {
        trace("cannot write {}", path_);
    }
}

}  // namespace moonharbor::engine
