// The fixture of tests that need a running engine.
#pragma once

#include <gtest/gtest.h>

#include "support/engine/TestRig.h"

namespace moonharbor::test {

class EngineTest : public ::testing::Test, public TestRig {
protected:
    EngineTest() { collectErrors(); }

    static engine::Director& director() { return engine::Director::getInstance(); }

private:
    engine::Engine engine_{setup()};
};

}  // namespace moonharbor::test
