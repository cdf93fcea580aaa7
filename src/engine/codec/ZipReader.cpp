/*
 * Reads entries from a zip archive held in memory, using libzip. Open copies the archive into Impl
 * and opens it read-only, and the other methods query that handle. Names, Contains and Read all
 * apply IsSafeEntryName, so a name that is filtered from the list cannot be read by asking for it
 * directly. Read treats the size stated in the archive as a claim, to be checked against the limit
 * and then against the data.
 */
#include "engine/codec/ZipReader.h"

#include <zip.h>

#include "engine/Log.h"

namespace vz {

struct ZipReader::Impl {
    // libzip reads straight from this buffer for the archive's whole life.
    ByteBuffer bytes;
    zip_t* archive = nullptr;

    // Runs before `bytes` is destroyed, so the archive is closed while its buffer still exists.
    // Discarding closes without writing anything.
    ~Impl() {
        if (archive != nullptr) zip_discard(archive);
    }
};

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Moving hands over the Impl pointer, so the buffer that libzip points to stays where it is. A
// moved-from reader has no Impl, and its other methods must not be called.
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

std::optional<ZipReader> ZipReader::Open(ByteView archive) {
    // libzip takes zero bytes for a new empty archive; from outside it is no archive at all.
    if (archive.empty()) {
        Log::Error("ZipReader: not a readable archive: no data");
        return std::nullopt;
    }
    auto impl = std::make_unique<Impl>();
    // The copy lets the caller release its own data once Open returns.
    impl->bytes.assign(archive.begin(), archive.end());
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which Impl owns.
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    if (source != nullptr) {
        impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // An opened archive takes over the source; after a failed open it still belongs to this
        // function.
        if (impl->archive == nullptr) zip_source_free(source);
    }
    if (impl->archive == nullptr) {
        // The message belongs to `error`, so it must be logged before zip_error_fini.
        Log::Error("ZipReader: not a readable archive: {}", zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    return ZipReader(std::move(impl));
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(impl_->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(impl_->archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name == nullptr) continue;
        std::string_view view(name);
        if (!view.empty() && view.back() == '/') continue;  // folder entry
        if (!IsSafeEntryName(view)) {
            Log::Warning("ZipReader: skipped unsafe entry name \"{}\"", view);
            continue;
        }
        names.emplace_back(view);
    }
    return names;
}

bool ZipReader::Contains(std::string_view name) const {
    if (!IsSafeEntryName(name)) return false;
    // A string_view need not end in a null character, which libzip requires.
    std::string text(name);
    return zip_name_locate(impl_->archive, text.c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

std::optional<ByteBuffer> ZipReader::Read(std::string_view name, size_t maxSize) const {
    if (!IsSafeEntryName(name)) {
        Log::Error("ZipReader: refused entry name \"{}\"", name);
        return std::nullopt;
    }
    std::string text(name);
    // Uses the same encoding flag as Names, so that a listed name is looked up in the same form.
    zip_int64_t index = zip_name_locate(impl_->archive, text.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        Log::Error("ZipReader: no entry \"{}\"", name);
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A successful call may still leave fields unset; the valid bits show whether the size is
    // known.
    if (zip_stat_index(impl_->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        Log::Error("ZipReader: cannot stat \"{}\"", name);
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized claim costs no memory.
    if (stat.size > maxSize) {
        Log::Error("ZipReader: entry \"{}\" has {} bytes, limit is {}", name, stat.size, maxSize);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(impl_->archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        Log::Error("ZipReader: cannot open \"{}\": {}", name, zip_strerror(impl_->archive));
        return std::nullopt;
    }
    // The stated size comes from the archive itself, so the read is bounded independently:
    // one byte past the stated size shows a lie.
    ByteBuffer out(static_cast<size_t>(stat.size) + 1);
    size_t filled = 0;
    bool ok = true;
    // One zip_fread may return fewer bytes than asked, so the loop runs until the buffer is full
    // or the entry ends.
    while (filled < out.size()) {
        zip_int64_t got = zip_fread(file, out.data() + filled, out.size() - filled);
        if (got < 0) {
            Log::Error("ZipReader: damaged entry \"{}\": {}", name, zip_file_strerror(file));
            ok = false;
            break;
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    zip_fclose(file);
    if (!ok) return std::nullopt;
    // Catches both directions: for a stated size of 100, an entry that ends at 90 and one that
    // fills all 101 bytes are both refused.
    if (filled != stat.size) {
        Log::Error("ZipReader: entry \"{}\" does not match its stated size", name);
        return std::nullopt;
    }
    out.resize(filled);
    return out;
}

// Refuses empty and absolute names, backslashes, colons, control characters and any path part that
// is exactly "..". So "a/../b" is refused while "a..b" passes. Refusing the null character also
// means that c_str() in Contains and Read cannot cut a name short.
bool ZipReader::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    size_t start = 0;
    // Each pass takes the part up to the next slash. After a trailing slash, start equals the size
    // and an empty last part is tested; the next start lies past the end and stops the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace vz
