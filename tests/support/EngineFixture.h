#pragma once

#include <gtest/gtest.h>

#include "engine/time/MainLoop.h"

namespace vz::testing {

// Every test starts and ends with an empty engine: no objects, scenes, routines or listeners.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { MainLoop::ResetEngine(); }
    void TearDown() override { MainLoop::ResetEngine(); }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(dt);
    }
};

}  // namespace vz::testing
