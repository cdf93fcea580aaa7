#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

// Every test program shares this main: the console log stays quiet unless VZ_TEST_LOG is set,
// while LogCapture still sees every line.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("VZ_TEST_LOG")) vz::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
