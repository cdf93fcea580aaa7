/*
 * Writes fixture files byte for byte and collects what a shell command prints.
 */
#include "support/TestFiles.h"

#include <cstdio>
#include <fstream>

namespace vz::testing {

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    // Binary mode keeps line endings as given; an existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The length is passed along, so zero bytes inside the data are written too.
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives an empty string, the same as a command that prints
    // nothing.
    if (pipe == nullptr) return out;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}

}  // namespace vz::testing
