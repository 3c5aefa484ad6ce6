/*
 * Hands out leases that share one record per path, and runs the record's unload step when its last
 * lease dies. The map holds the records weakly, so it never keeps a file loaded by itself. The
 * public methods differ only in the load and unload steps that they pass to the common routine.
 */
#include "core/base/FileOwners.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureCache.h"

namespace moonharbor {

using engine::ArmatureCache;
using engine::SpriteFrameCache;
using engine::TextureCache;

class FileOwners::File {
public:
    std::string_view kind;
    std::string path;
    Step unload;
};

FileOwners::Lease::Lease(std::shared_ptr<File> file, std::string owner)
    : file_(std::move(file)), owner_(std::move(owner)) {}

// With two leases the first to die sees a count of 2 and leaves the file alone; the second sees 1
// and unloads it. A lease that was moved from holds no file, counts 0 and does nothing.
FileOwners::Lease::~Lease() {
    // A control may outlive its run, and with it the caches that held the file.
    if (file_.use_count() != 1 || !findInstance()) return;
    trace("----clear:{}  {}:{}", owner_, file_->kind, file_->path);
    file_->unload();
    getInstance().files_.erase(file_->path);
}

const std::string& FileOwners::Lease::path() const {
    return file_->path;
}

FileOwners::Lease FileOwners::ownTexture(const std::string& path, const std::string& owner) {
    return own(
        "img", path, owner, [] {}, [path] { TextureCache::getInstance().removeTextureForKey(path); });
}

FileOwners::Lease FileOwners::ownSheet(const std::string& plist, const std::string& png,
                                       const std::string& owner) {
    // The load step runs before this call returns, so it may capture by reference. The unload step
    // is stored and runs much later, so it needs its own copies of the paths.
    return own(
        "frames", plist, owner, [&] { SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, png); },
        [plist, png] {
            SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plist);
            TextureCache::getInstance().removeTextureForKey(png);
        });
}

FileOwners::Lease FileOwners::ownArmature(const std::string& file, const std::string& owner) {
    return own(
        "armature", file, owner, [&] { ArmatureCache::getInstance().addArmatureFileInfo(file); },
        [file] { ArmatureCache::getInstance().removeArmatureFileInfo(file); });
}

bool FileOwners::isOwned(const std::string& path) const {
    const auto found = files_.find(path);
    return found != files_.end() && !found->second.expired();
}

FileOwners::Lease FileOwners::own(std::string_view kind, const std::string& path, const std::string& owner,
                                  const Step& load, Step unload) {
    if (isOwned(path)) return {files_[path].lock(), owner};

    trace("----add:{}  {}:{}", owner, kind, path);
    // The file is recorded only after loading, so a load that throws leaves no entry behind.
    load();
    const std::shared_ptr<File> file(new File{kind, path, std::move(unload)});
    files_[path] = file;
    return {file, owner};
}

}  // namespace moonharbor
