# Much of a plain build would go into parsing the standard library again and again, so it is parsed once for
# the programs and once, with GoogleTest, for the tests. None of our own headers is precompiled: a layer
# must still fail to compile with one that it may not see.

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <charconv>
    <filesystem> <fstream>)

# SDL defines macros for its users, who could otherwise not share a precompiled header with the rest.
add_compile_options(${SDL_CFLAGS_OTHER})

# Targets that name the same `group` share one precompiled header, which the first of them builds from the
# standard headers and any further ones given here. They must have the same compiler options.
function(precompile target group)
    get_property(owner GLOBAL PROPERTY PRECOMPILED_${group})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${STANDARD_HEADERS} ${ARGN})
        set_property(GLOBAL PROPERTY PRECOMPILED_${group} ${target})
    endif()
endfunction()
