#pragma once

#include "engine/storage/AppPaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::testing {

// An empty engine whose data folder is a fresh temporary folder for the test.
class DataFolderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppPaths::SetDataRoot(temp.path());
    }
    // The engine goes first: anything its objects write as they go must land in the test's folder.
    void TearDown() override {
        EngineTest::TearDown();
        AppPaths::SetDataRoot({});
    }
    TempDir temp;
};

}  // namespace vz::testing
