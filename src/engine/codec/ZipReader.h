#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/ByteView.h"

namespace vz {

// Reads named entries out of a zip archive held in memory. Archives come from outside, so
// names are checked and every read is capped.
class ZipReader {
public:
    static constexpr size_t kDefaultMaxEntrySize = 16u << 20;

    // nullopt (logged) when the bytes are not a readable archive.
    static std::optional<ZipReader> Open(ByteView archive);

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    // Names of the file entries that pass IsSafeEntryName, in archive order.
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const;
    // The entry's bytes; nullopt (logged) for an unsafe or missing name, an entry larger than
    // `maxSize`, or damaged data.
    std::optional<ByteBuffer> Read(std::string_view name, size_t maxSize = kDefaultMaxEntrySize) const;

    // Relative forward-slash paths only: no absolute or drive paths, no "..", no backslashes,
    // no control characters.
    static bool IsSafeEntryName(std::string_view name);

private:
    struct Impl;
    explicit ZipReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
