// Counts the owners of textures, sprite sheets and animation files: the first loads a file, and the last
// to let go unloads it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Service.h"

namespace moonharbor {

class FileOwners : public Service<FileOwners> {
public:
    class File;

    /// One owner's share of a file.
    class Lease {
    public:
        Lease(std::shared_ptr<File> file, std::string owner);
        Lease(Lease&&) noexcept = default;
        ~Lease();

        const std::string& path() const;

    private:
        std::shared_ptr<File> file_;
        std::string owner_;
    };

    /// Loads nothing: a texture is read by whoever first shows it.
    Lease ownTexture(const std::string& path, const std::string& owner);
    Lease ownSheet(const std::string& plist, const std::string& png, const std::string& owner);
    Lease ownArmature(const std::string& file, const std::string& owner);

    bool isOwned(const std::string& path) const;

private:
    using Step = std::function<void()>;

    Lease own(std::string_view kind, const std::string& path, const std::string& owner, const Step& load,
              Step unload);

    std::unordered_map<std::string, std::weak_ptr<File>> files_;
};

}  // namespace moonharbor
