#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

// Builds a zip archive in memory, every entry deflated at level 9.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // False (logged) for names the reader would refuse or a name already added.
    bool Add(std::string_view name, ByteView data);
    bool Add(std::string_view name, std::string_view text) { return Add(name, AsBytes(text)); }
    // The archive bytes; nullopt (logged) if libzip fails. The writer is spent afterwards.
    std::optional<ByteBuffer> Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
