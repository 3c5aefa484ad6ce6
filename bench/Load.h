// Other work on the machine, as a player's desktop has it while he plays: processes that each hold a core,
// for as long as this lives.
#pragma once

#include <string_view>
#include <vector>

#include <sys/types.h>

namespace moonharbor::bench {

class Load {
public:
    enum class Kind {
        Busy,       // a loop that only counts
        Streaming,  // a loop that copies 64 MB back and forth, so that memory and the caches are busy too
    };

    Load(Kind kind, int processes);
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load();

    static std::string_view nameOf(Kind kind);

private:
    std::vector<pid_t> processes_;
};

}  // namespace moonharbor::bench
