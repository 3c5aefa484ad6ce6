// Where the client's files are: its read-only resources, and the one directory it may write to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace moonharbor::engine {

class Files : public Service<Files> {
public:
    /// `resourceRoot` is the directory that holds "res/".
    Files(std::string resourceRoot, std::string writablePath);

    /// A relative path such as "res/common/non.png" under the resource root; an absolute one unchanged.
    /// One that begins otherwise, such as "assets/block.png", is looked for inside "res/" first.
    std::string fullPath(std::string_view path) const;

    bool exists(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    /// Ends with "/".
    const std::string& getWritablePath() const { return writablePath_; }

private:
    std::string resourceRoot_;
    std::string writablePath_;
};

}  // namespace moonharbor::engine
