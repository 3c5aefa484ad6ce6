// What twelve seats renamed by a hostile server cost the client: the CPU until they are drawn, the memory
// while they are shown and after they have short names again, and the log that the renaming writes.
#pragma once

namespace moonharbor::bench {

/// Reports "cpu" in seconds, "shown" and "after" in megabytes over the room before, and "log" in bytes.
void renameSeatsHostilely();

}  // namespace moonharbor::bench
