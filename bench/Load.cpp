#include "Load.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {
namespace {

[[noreturn]] void count() {
    volatile unsigned long counted = 0;
    for (;;)
        counted = counted + 1;
}

constexpr std::size_t kHalf = std::size_t{32} << 20;

/// Over memory of the parent's, which each child has a copy of once it writes: after a fork a threaded
/// process may not allocate.
[[noreturn]] void stream(char* memory) {
    for (;;) {
        std::memcpy(memory + kHalf, memory, kHalf);
        std::memcpy(memory, memory + kHalf, kHalf);
    }
}

}  // namespace

Load::Load(Kind kind, int processes) {
    std::vector<char> memory(kind == Kind::Streaming ? 2 * kHalf : 0, 1);
    for (int i = 0; i < processes; ++i) {
        const pid_t process = fork();
        require(process >= 0, "no process");
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            kind == Kind::Busy ? count() : stream(memory.data());
        }
        processes_.push_back(process);
    }
}

Load::~Load() {
    for (const pid_t process : processes_)
        kill(process, SIGKILL);
    for (const pid_t process : processes_)
        waitpid(process, nullptr, 0);
}

std::string_view Load::nameOf(Kind kind) {
    return kind == Kind::Busy ? "busy loops" : "memory-streaming loops";
}

}  // namespace moonharbor::bench
