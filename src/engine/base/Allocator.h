// How the process's allocator is set, and when it gives memory back to the system.
#pragma once

namespace moonharbor::engine::allocator {

/// To be called first in a program, before any thread starts: a thread that allocates before it gets an arena
/// of its own, which keeps the most it ever held. Calling it again changes nothing.
void setUp();

/// Returns the heap's free pages to the system.
void giveBackFreePages();

}  // namespace moonharbor::engine::allocator
