// The device's persistent texts, integers and booleans: one flat JSON object in "store.json" of the
// writable directory. A damaged file is moved aside and the store starts empty; what a flush cut short left
// behind is removed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace moonharbor::engine {

class KeyValueStore : public Service<KeyValueStore> {
public:
    explicit KeyValueStore(const std::string& directory);

    // A key that is missing, or holds another type, reads as the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string value);
    void setInteger(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);

    /// Replaces the file atomically. A failure is logged; the values stay in memory for the next flush.
    void flush();

private:
    using Value = std::variant<std::string, std::int64_t, bool>;

    bool load(const std::string& text);
    template <class T>
    T get(std::string_view key, T fallback) const;

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace moonharbor::engine
