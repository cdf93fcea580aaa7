/*
 * Builds a zip archive in a memory buffer through libzip and hands back its bytes. The constructor
 * opens an archive over a growable source, Add copies each entry's data and registers it, and
 * Finish closes the archive, which is when the data is compressed and written, then reads the
 * buffer back. The failed flag, shared by all three, makes Add and Finish refuse work once the
 * archive is broken or spent.
 */
#include "engine/codec/ZipWriter.h"

#include <set>

#include <zip.h>

#include "engine/Log.h"
#include "engine/codec/ZipReader.h"

namespace vz {

struct ZipWriter::Impl {
    zip_source_t* target = nullptr;
    zip_t* archive = nullptr;
    // libzip reads entry data only when the archive is closed, so the bytes are kept until then.
    std::vector<ByteBuffer> contents;
    // The transparent comparator lets Add look up a string_view without building a string first.
    std::set<std::string, std::less<>> names;
    bool failed = false;

    // The members are destroyed after this body runs, so the entry bytes still exist while the
    // archive that points at them is discarded.
    ~Impl() {
        if (archive != nullptr) zip_discard(archive);
        if (target != nullptr) zip_source_free(target);
    }
};

ZipWriter::ZipWriter() : impl_(std::make_unique<Impl>()) {
    zip_error_t error;
    zip_error_init(&error);
    impl_->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (impl_->target != nullptr) {
        // Keeps the buffer alive after zip_close so the finished bytes can be read back.
        zip_source_keep(impl_->target);
        impl_->archive = zip_open_from_source(impl_->target, ZIP_TRUNCATE, &error);
    }
    if (impl_->archive == nullptr) {
        Log::Error("ZipWriter: cannot create archive: {}", zip_error_strerror(&error));
        impl_->failed = true;
    }
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

bool ZipWriter::Add(std::string_view name, ByteView data) {
    if (impl_->failed || impl_->archive == nullptr) {
        Log::Error("ZipWriter: archive is not writable");
        return false;
    }
    if (!ZipReader::IsSafeEntryName(name)) {
        Log::Error("ZipWriter: refused entry name \"{}\"", name);
        return false;
    }
    if (impl_->names.contains(name)) {
        Log::Error("ZipWriter: duplicate entry name \"{}\"", name);
        return false;
    }
    ByteBuffer& stored = impl_->contents.emplace_back(data.begin(), data.end());
    // The last argument, 0, leaves ownership of the bytes with contents: libzip keeps only a
    // pointer, so a stored buffer must not be changed or released before the archive is closed.
    zip_source_t* source = zip_source_buffer(impl_->archive, stored.data(), stored.size(), 0);
    if (source == nullptr) {
        Log::Error("ZipWriter: {}", zip_strerror(impl_->archive));
        return false;
    }
    // A string_view need not end in a null character, which libzip needs, hence the copy.
    std::string nameText(name);
    zip_int64_t index = zip_file_add(impl_->archive, nameText.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        Log::Error("ZipWriter: cannot add \"{}\": {}", name, zip_strerror(impl_->archive));
        // libzip takes over the source only when the add succeeds, so it has to be freed here.
        zip_source_free(source);
        return false;
    }
    // By now the entry is in the archive but not in names, so a failure here condemns the whole
    // writer, not just this entry.
    if (zip_set_file_compression(impl_->archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0) {
        Log::Error("ZipWriter: cannot set compression: {}", zip_strerror(impl_->archive));
        impl_->failed = true;
        return false;
    }
    impl_->names.emplace(std::move(nameText));
    return true;
}

std::optional<ByteBuffer> ZipWriter::Finish() {
    if (impl_->failed || impl_->archive == nullptr) {
        Log::Error("ZipWriter: archive is not writable");
        return std::nullopt;
    }
    if (zip_close(impl_->archive) != 0) {
        Log::Error("ZipWriter: cannot finish archive: {}", zip_strerror(impl_->archive));
        return std::nullopt;  // the archive handle stays valid and is discarded by Impl
    }
    // A successful close has freed the handle; clearing it keeps the Impl destructor from
    // discarding it a second time.
    impl_->archive = nullptr;
    impl_->failed = true;  // spent

    zip_source_t* target = impl_->target;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        Log::Error("ZipWriter: cannot size finished archive");
        return std::nullopt;
    }
    ByteBuffer out(stat.size);
    if (zip_source_open(target) != 0) {
        Log::Error("ZipWriter: cannot read finished archive");
        return std::nullopt;
    }
    zip_int64_t got = zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        Log::Error("ZipWriter: short read of finished archive");
        return std::nullopt;
    }
    return out;
}

}  // namespace vz
