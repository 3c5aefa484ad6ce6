#include "host/ThrowTrace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace moonharbor {

namespace {

struct Trace {
    std::array<void*, 24> addresses;
    int depth;
};

thread_local Trace lastThrow{};

/// The function's name, or else its file and offset for addr2line.
std::string describe(void* address) {
    Dl_info place{};
    if (dladdr(address, &place) == 0) return fmt::format("{}", address);
    if (!place.dli_sname) {
        return fmt::format("{}+{:#x}", place.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(place.dli_fbase));
    }
    constexpr std::size_t kLongestName = 120;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return std::string(readable ? readable.get() : place.dli_sname).substr(0, kLongestName);
}

}  // namespace

std::string describeLastThrow() {
    std::string lines;
    for (int i = 1; i < lastThrow.depth; ++i) {
        lines += fmt::format("    {}\n", describe(lastThrow.addresses[i]));
    }
    return lines;
}

}  // namespace moonharbor

// Every throw passes through this function of the C++ runtime; defined here, it comes before the real one.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    auto& trace = moonharbor::lastThrow;
    trace.depth = backtrace(trace.addresses.data(), trace.addresses.size());
    reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"))(exception, type, destroy);
    std::abort();
}
