// The record of which scene or window loaded which file. It loads and unloads nothing itself.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

namespace moonharbor::legacy {

class ResourcePools {
public:
    /// A MODEL pool holds its files for good; a MANUAL one is released by its owner.
    enum LoadType { SCENE = 1, WINDOW, MODEL, MANUAL };

    /// In the order in which a pool's files are released.
    enum class Kind { Json, Plist, Image };

    void addPool(Kind kind, const std::string& path, LoadType loadType, const std::string& loadName);
    void removePool(Kind kind, const std::string& path, LoadType loadType, const std::string& loadName);
    /// Whether any pool holds the file.
    bool hasPool(Kind kind, const std::string& path) const { return holders_.contains({kind, path}); }

    void addImagePool(const std::string& texture, LoadType loadType, const std::string& loadName);
    /// An empty `texture` is the picture beside the sheet. A shared sheet is not recorded.
    void addPlistPool(const std::string& plist, const std::string& texture, LoadType loadType,
                      const std::string& loadName);
    /// A MODEL's file is not recorded.
    void addArmaturePool(const std::string& json, LoadType loadType, const std::string& loadName);

protected:
    using File = std::pair<Kind, std::string>;

    /// A shared sheet serves every screen and is never released.
    static bool isSharedSheet(const std::string& plist);
    static std::string textureOf(const std::string& plist, const std::string& texture);

    /// Every file that the pool has ever held.
    std::set<File> filesOf(LoadType loadType, const std::string& loadName) const;

private:
    using Pool = std::pair<LoadType, std::string>;

    std::map<File, std::set<Pool>> holders_;  // no entry is empty
    std::map<Pool, std::set<File>> files_;
};

}  // namespace moonharbor::legacy
