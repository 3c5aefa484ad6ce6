/*
 * Keeps two indexes over the same records: from a file to the pools that hold it, and from a pool
 * to the files it was given. addPool() writes both, while removePool() takes from the first alone.
 * The image, plist and armature variants settle which files count and then go through addPool().
 */
#include "legacy/managers/ResourcePools.h"

#include "engine/base/Contract.h"

namespace moonharbor::legacy {

void ResourcePools::addPool(Kind kind, const std::string& path, LoadType loadType,
                            const std::string& loadName) {
    require(!path.empty() && !loadName.empty(), "空对象！！！");
    // Both indexes hold sets, so one removePool() undoes any number of adds by the same pool.
    holders_[{kind, path}].emplace(loadType, loadName);
    if (loadType != MODEL) files_[{loadType, loadName}].emplace(kind, path);
}

void ResourcePools::removePool(Kind kind, const std::string& path, LoadType loadType,
                               const std::string& loadName) {
    const auto found = holders_.find({kind, path});
    if (found == holders_.end()) return;
    found->second.erase({loadType, loadName});
    // hasPool() asks just whether the entry exists, so an emptied one would still count as held.
    if (found->second.empty()) holders_.erase(found);
}

void ResourcePools::addImagePool(const std::string& texture, LoadType loadType, const std::string& loadName) {
    addPool(Kind::Image, texture, loadType, loadName);
}

void ResourcePools::addPlistPool(const std::string& plist, const std::string& texture, LoadType loadType,
                                 const std::string& loadName) {
    if (isSharedSheet(plist)) return;
    addPool(Kind::Plist, plist, loadType, loadName);
    addImagePool(textureOf(plist, texture), loadType, loadName);
}

void ResourcePools::addArmaturePool(const std::string& json, LoadType loadType, const std::string& loadName) {
    if (loadType != MODEL) addPool(Kind::Json, json, loadType, loadName);
}

bool ResourcePools::isSharedSheet(const std::string& plist) {
    return plist.ends_with("/SharedSource.plist") || plist.ends_with("/MainUI0.plist");
}

std::string ResourcePools::textureOf(const std::string& plist, const std::string& texture) {
    // With no texture given, "ui/a.plist" yields "ui/a.png".
    return texture.empty() ? plist.substr(0, plist.rfind(".plist")) + ".png" : texture;
}

std::set<ResourcePools::File> ResourcePools::filesOf(LoadType loadType, const std::string& loadName) const {
    const auto found = files_.find({loadType, loadName});
    return found == files_.end() ? std::set<File>{} : found->second;
}

}  // namespace moonharbor::legacy
