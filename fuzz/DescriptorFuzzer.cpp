// Any bytes, as the descriptor service's answer, are read as one server and as a list, and whatever is read
// becomes the server list and the chosen server of the settings: an answer over the cap is refused, and no
// text that is read is longer than the answer it came in.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/io/Files.h"
#include "modules/master/ServerDescriptor.h"
#include "platform/Config.h"

namespace {

using namespace moonharbor;

/// Longer than any default of a server entry, such as its name "test", which comes from no answer.
constexpr std::size_t kDefaultBytes = 8;

void check(bool holds) {
    if (!holds) std::abort();
}

bool fitsIn(const std::optional<std::string>& text, std::size_t size) {
    return !text || text->size() <= size;
}

void checkEntry(const ServerEntry& entry, std::size_t size) {
    check(entry.name.size() <= size && entry.serverId.size() <= size);
    for (const auto* text : {&entry.openMsg, &entry.ip, &entry.coreVersion, &entry.resourceURL})
        check(fitsIn(*text, size));
}

/// `size` bounds every text that the answer holds.
void configure(const ServerDescriptor& answer, std::size_t size) {
    check(!answer.servers.empty());
    check(answer.clientDesc.size() <= size && answer.msg.size() <= size && answer.warnMsg.size() <= size);
    for (const ServerEntry& entry : answer.servers)
        checkEntry(entry, size);

    // The settings read where files go as they start; nothing is written.
    static const engine::Files files{".", std::filesystem::temp_directory_path().string() + "/"};
    Config config;
    answer.configSvr();
    check(config.SvrList.size() == answer.servers.size());
    config.setSvr(config.SvrList.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto one = ServerDescriptor::parse(text);
    const auto list = ServerDescriptor::parseList(text);
    if (size > kDescriptorBytes) check(!one && !list);
    if (one) {
        check(one->servers.size() == 1);
        configure(*one, size + kDefaultBytes);
    }
    if (list) configure(*list, size + kDefaultBytes);
    return 0;
}
