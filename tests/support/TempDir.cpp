/*
 * Makes a randomly named folder for a test and deletes it afterwards, settling for a fixed name
 * after 100 failed attempts.
 */
#include "support/TempDir.h"

#include <random>
#include <system_error>

namespace vz::testing {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("vz-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // The result is also false for a folder that already exists, so only a newly made one is
        // taken.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    path_ = base / "vz-test-fallback";
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, as a destructor requires.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vz::testing
