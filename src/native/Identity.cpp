#include "native/Identity.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PrivateFile.h"

namespace moonharbor {

namespace {

constexpr std::size_t kDigits = 32;

bool isIdentity(std::string_view text) {
    return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string pathOf(std::string_view fileName) {
    return engine::Files::getInstance().getWritablePath() + std::string(fileName);
}

}  // namespace

std::string loadIdentity(std::string_view fileName) {
    const std::string path = pathOf(fileName);
    if (const auto stored = engine::readFile(path); stored && isIdentity(*stored)) return *stored;

    std::random_device entropy;
    std::string identity;
    while (identity.size() < kDigits) {
        identity += fmt::format("{:08x}", entropy());
    }
    if (!engine::writePrivateFile(path, identity)) trace("cannot write {}", path);
    return identity;
}

void removeAbandonedIdentityDrafts(std::string_view fileName) {
    engine::removeAbandonedDrafts(pathOf(fileName));
}

}  // namespace moonharbor
