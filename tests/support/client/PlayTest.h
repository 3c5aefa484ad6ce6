// The fixture of tests that play a whole client against the real dev server, both on the stepped clock.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "support/client/ClientRig.h"
#include "support/server/TestServer.h"

namespace moonharbor::test {

class PlayTest : public ::testing::Test, public ClientRig {
protected:
    PlayTest() { serve({.wait = 0}); }
    ~PlayTest() override { stop(); }

    /// Puts a server with these options in place of the present one; call it before the client starts.
    void serve(devserver::Options options);
    TestServer& server() { return *server_; }

private:
    std::optional<TestServer> server_;
};

}  // namespace moonharbor::test
