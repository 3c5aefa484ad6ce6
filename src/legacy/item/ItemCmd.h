// The commands with which tables lead the player to a feature. Each opens that feature's screen by its path,
// with the command's arguments.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

class ItemCmd : public Service<ItemCmd> {
public:
    using Arg = std::variant<int, std::string>;
    using Args = std::vector<Arg>;
    using Command = std::function<void(const Args&)>;

    ItemCmd();

    bool has(std::string_view key) const { return commands_.contains(key); }
    /// False, and nothing happens, for an unknown key.
    bool run(std::string_view key, const Args& args = {}) const;
    /// Adds or replaces a command.
    void set(std::string key, Command command) { commands_[std::move(key)] = std::move(command); }

private:
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace moonharbor::legacy
