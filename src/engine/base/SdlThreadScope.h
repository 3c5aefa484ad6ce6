// Stands at the top of a worker thread that calls SDL. SDL frees what it keeps for a thread, such as its last
// error, only if it started that thread itself. Never on the game thread, whose graphics context is kept so.
#pragma once

namespace moonharbor::engine {

struct SdlThreadScope {
    ~SdlThreadScope();
};

}  // namespace moonharbor::engine
