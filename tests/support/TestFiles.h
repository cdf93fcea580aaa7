#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vz::testing {

// Writes a fixture file as is (tests only; the game itself writes atomically).
void WriteFile(const std::filesystem::path& path, std::string_view text);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// What a shell command prints on its standard output.
std::string CommandOutput(const std::string& command);

}  // namespace vz::testing
