/*
 * Implements file reading, writing, listing, moving and deleting on top of POSIX calls and
 * std::filesystem, turning failures into a false or empty result. The four write entry points all
 * end in WriteAtomic, which fills a uniquely named hidden file and renames it over the target.
 * That temporary name carries the writer's process id, which RemoveStaleIn and IsStaleTempName
 * read back to recognise leftovers of ended processes, so the name format and its parser must
 * change together. Listings share Walk and EntryFor, and Move turns to CopyThenDelete when source
 * and destination lie on different file systems.
 */
#include "engine/storage/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/Log.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Closes the descriptor on every early return.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        // Close() sets fd_ to -1, so a descriptor closed by hand is not closed again here, when
        // its number may already belong to another file.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would be a second owner closing the same number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Returns close()'s errno (0 on success); a failed close can be the first sign of a failed write.
    int Close() {
        int result = 0;
        if (fd_ >= 0 && ::close(fd_) != 0) result = errno;
        // Given up even when close() fails: Linux releases the number all the same, and a retry
        // could hit a file opened since.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Returns 0 once all bytes are written, else the errno of the failure. write() may take fewer
// bytes than asked: if 4096 of 10000 are taken, the next round offers the remaining 5904.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came in before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Random file names come from the system's CSPRNG. Should it ever fail, a per-process counter still
// keeps names apart, and O_EXCL catches any clash.
std::string TempSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) value = counter.fetch_add(1);
    // Process 4321 with value 10 gives ".tmp-4321-000000000000000a". The fixed width of 16 digits
    // is what lets IsStaleTempName cut the name from its end.
    return fmt::format(".tmp-{}-{:016x}", static_cast<long>(::getpid()), value);
}

// Must equal the start of the format in TempSuffix().
constexpr std::string_view kTempMarker = ".tmp-";

// A sibling of the target that nobody else picks: hidden, and with its own extension so listings by the
// target's extension never show a half-written file.
std::string TempPrefix(const fs::path& target) { return "." + target.filename().string().substr(0, 160); }

// TempPrefix() cuts the target's name to 160 bytes, so with the marker, process id and hex digits
// added the result stays under the 255 bytes that Linux file systems commonly allow for a name.
fs::path TempSiblingName(const fs::path& target, const fs::path& folder) {
    return folder / (TempPrefix(target) + TempSuffix());
}
// Beside the target, so the later rename stays within one file system.
fs::path TempSiblingName(const fs::path& target) { return TempSiblingName(target, target.parent_path()); }

// ".<name>.tmp-<pid>-<16 hex digits>" whose process no longer runs.
bool IsStaleTempName(std::string_view name) {
    // 18 characters keep the offsets below inside the name; the real shape is checked step by step
    // after that.
    if (!name.starts_with('.') || name.size() < 18) return false;
    // For ".a.kvl.tmp-4321-00000000000000af" the last 16 characters are the hex part, the
    // character before them is the dash, head is ".a.kvl.tmp-4321" and digits becomes "4321".
    std::string_view hex = name.substr(name.size() - 16);
    if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos) return false;
    std::string_view head = name.substr(0, name.size() - 17);
    if (name[name.size() - 17] != '-') return false;
    // The last marker counts, since the target's own name may contain ".tmp-" as well.
    size_t marker = head.rfind(kTempMarker);
    if (marker == std::string_view::npos) return false;
    std::string_view digits = head.substr(marker + kTempMarker.size());
    // At most nine digits, so the value stays below 2^31 and neither stol nor the cast to pid_t
    // can overflow.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    long pid = std::stol(std::string(digits));
    // Files of this very process may still be in the middle of a write on another thread. Process
    // id 0 would make kill() address the whole process group.
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM would mean it
    // runs under another user, so ESRCH alone counts as ended.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Stale temporary files in one folder, all of them or only those of one target.
std::size_t RemoveStaleIn(const fs::path& folder, std::string_view prefix) {
    // An empty path is what parent_path() yields for a bare file name; it stands for the current
    // directory.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !IsStaleTempName(name)) continue;
        fs::path path = folder / std::string(name);
        struct stat st {};
        // lstat judges a link as a link, so it is left alone. So is a folder with such a name,
        // which an interrupted CopyThenDelete can leave behind.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            Log::Info("Removed the left-over temporary file {}", path.string());
        }
    }
    ::closedir(dir);
    return removed;
}

// Makes a new or changed name durable: fsync on a file does not cover the folder entry pointing to
// it. Failure is only logged, because the rename has already taken effect when this runs.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("Could not flush folder {}: {}", folder.string(), ErrnoText(errno));
    }
    if (fd >= 0) ::close(fd);
}

// privateFile: the file is readable by its owner alone from the first byte written, whatever it was.
bool WriteAtomic(const fs::path& path, const char* data, std::size_t size, bool privateFile = false,
                 const fs::path& tempFolder = {}) {
    // A path such as "saves/" has no last component to rename onto.
    if (path.empty() || !path.has_filename()) {
        Log::Error("Cannot write a file without a name: '{}'", path.string());
        return false;
    }
    const fs::path folder = tempFolder.empty() ? path.parent_path() : tempFolder;
    fs::path temp;
    int fd = -1;
    // A name clash leads to another random name, up to 16 times. Other errors would just repeat,
    // so they end the loop with errno kept for the log line.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TempSiblingName(path, folder);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privateFile ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("Could not write {}: cannot create temporary file: {}", path.string(), ErrnoText(errno));
        return false;
    }
    FileDescriptor file(fd);
    // The error number comes in as an argument because close() and unlink() may overwrite errno
    // before it is logged.
    auto fail = [&](std::string_view step, int err) {
        file.Close();
        ::unlink(temp.c_str());
        Log::Error("Could not write {}: {} failed: {}", path.string(), step, ErrnoText(err));
        return false;
    };
    // A replaced file keeps its permissions, so a file made private stays private.
    struct stat existing {};
    // Rights are settled before the first byte is written. A target at mode 0640 gives a temporary
    // file at 0640; a new target keeps what 0666 and the umask produced.
    if (privateFile) {
        if (::fchmod(file.get(), 0600) != 0) return fail("chmod", errno);
    } else if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
               ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
        return fail("chmod", errno);
    }
    if (int err = WriteAll(file.get(), data, size)) return fail("write", err);
    // Must precede the rename; otherwise a power loss could leave the target's name pointing at
    // contents that never reached the disk.
    if (::fsync(file.get()) != 0) return fail("fsync", errno);
    // Closed before the rename, so a late write error can still abort with the old file in place.
    if (int err = file.Close()) return fail("close", err);
    // Replaces the name in one step. If the target is a link, the link itself is replaced. Across
    // file systems this fails and the temporary file is removed.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    // The new contents are in place from here on, so nothing below changes the result.
    SyncFolder(path.parent_path());
    if (!tempFolder.empty()) SyncFolder(tempFolder);
    // An earlier process may have died between create and rename of this very file.
    RemoveStaleIn(folder, TempPrefix(path) + std::string(kTempMarker));
    return true;
}

// Returns nothing when even lstat fails, for example because the entry vanished after it was
// listed.
std::optional<FileEntry> EntryFor(const fs::path& path, bool followLinks) {
    struct stat st {};
    int rc = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (rc != 0 && followLinks) rc = ::lstat(path.c_str(), &st);  // a dangling link still shows up
    if (rc != 0) return std::nullopt;
    FileEntry entry;
    entry.path = path;
    entry.name = path.filename().string();
    entry.isFolder = S_ISDIR(st.st_mode);
    entry.size = entry.isFolder ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.modifiedUtcSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    return entry;
}

// lstat rather than stat: a dangling link still occupies its name, which matters to Move and
// Delete.
bool LinkOrPathExists(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The error_code overload does not throw; an entry whose type cannot be read counts as not
// regular.
bool IsRegularFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
    // Without this check the start position below would lie before the text. For "A.KVL" and
    // ".kvl" the last four characters are compared, both sides lowered.
    if (tail.size() > text.size()) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

// One body for flat and recursive listings, chosen by the iterator type. A walk that breaks off
// still returns what it gathered.
template <typename Iterator>
std::vector<FileEntry> Walk(const fs::path& folder, bool onlyFiles, std::string_view dottedExtension) {
    std::vector<FileEntry> result;
    std::error_code ec;
    // Subfolders that may not be read are passed over instead of ending the walk.
    Iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        Log::Warning("Could not list folder {}: {}", folder.string(), ec.message());
        return result;
    }
    for (; it != Iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        if (onlyFiles) {
            if (!IsRegularFile(entry)) continue;
            std::string name = entry.path().filename().string();
            // ".kvl" alone is a hidden file without an extension, not a layout.
            if (name.size() <= dottedExtension.size() || !EndsWithIgnoringCase(name, dottedExtension)) continue;
        }
        // An entry deleted in the meantime yields nothing and is left out.
        if (auto e = EntryFor(entry.path(), true)) result.push_back(std::move(*e));
    }
    // Checked after the loop as well, since a failed increment() can end it by turning the
    // iterator into the end.
    if (ec) Log::Warning("Listing of folder {} stopped early: {}", folder.string(), ec.message());
    // Directory iterators promise no order. Paths compare component by component, so "a/x" comes
    // before "a-b", although '-' sorts before '/' as plain text.
    std::sort(result.begin(), result.end(), [](const FileEntry& a, const FileEntry& b) { return a.path < b.path; });
    return result;
}

// Copy for moves between file systems: into a hidden sibling first, so the destination appears whole.
bool CopyThenDelete(const fs::path& from, const fs::path& to) {
    fs::path temp = TempSiblingName(to);
    std::error_code ec;
    // Links are copied as links, so the copy does not pull in what they point to.
    fs::copy(from, temp, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec) {
        // The flag refuses a destination that appeared while the copy ran.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            ec = std::error_code(errno, std::generic_category());
        }
    }
    // A partial copy is removed and the original has not been touched yet.
    if (ec) {
        std::error_code ignored;
        fs::remove_all(temp, ignored);
        Log::Error("Could not move {} to {}: {}", from.string(), to.string(), ec.message());
        return false;
    }
    SyncFolder(to.parent_path());
    // The original goes only after the copy has its final name. If removal fails, both exist and
    // the move still counts as done.
    fs::remove_all(from, ec);
    if (ec) Log::Warning("Moved {} to {} but could not remove the original: {}", from.string(), to.string(), ec.message());
    return true;
}

}  // namespace

bool FileSystem::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size());
}

bool FileSystem::WritePrivateFileAtomic(const fs::path& path, std::string_view bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size(), true);
}

bool FileSystem::WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool FileSystem::WriteFileAtomic(const fs::path& path, std::string_view bytes, const fs::path& tempFolder) {
    // An empty tempFolder makes WriteAtomic use the target's own folder.
    if (!tempFolder.empty() && !CreateFolder(tempFolder)) return false;
    return WriteAtomic(path, bytes.data(), bytes.size(), false, tempFolder);
}

std::size_t FileSystem::RemoveStaleTemporaryFiles(const fs::path& folder, bool recursive) {
    // Every candidate starts with a dot, so this prefix leaves the decision to IsStaleTempName.
    std::size_t removed = RemoveStaleIn(folder, ".");
    if (!recursive) return removed;
    // The listing is complete before the first removal. EntryFor follows links and reports a
    // linked folder as a folder, hence the extra link test that keeps the sweep inside this tree.
    for (const FileEntry& entry : ListRecursive(folder))
        if (entry.isFolder && !fs::is_symlink(entry.path)) removed += RemoveStaleIn(entry.path, ".");
    return removed;
}

std::optional<std::string> FileSystem::ReadFile(const fs::path& path, std::size_t maxBytes) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; fstat then rejects
    // it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        // A missing file is an ordinary case and is logged more quietly than other failures.
        if (err == ENOENT) {
            Log::Info("File not found: {}", path.string());
        } else {
            Log::Error("Could not open {}: {}", path.string(), ErrnoText(err));
        }
        return std::nullopt;
    }
    FileDescriptor file(fd);
    struct stat st {};
    // Asked of the open descriptor, so the file checked is the file read, even if the path is
    // replaced meanwhile.
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("Could not read {}: not a regular file", path.string());
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        Log::Warning("Refused to read {}: {} bytes is over the limit of {}", path.string(), st.st_size, maxBytes);
        return std::nullopt;
    }
    std::string data;
    // Only a hint: the loop reads to the end of the file whatever size was reported.
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Could not read {}: {}", path.string(), ErrnoText(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            Log::Warning("Refused to read {}: it grew over the limit of {} bytes", path.string(), maxBytes);
            return std::nullopt;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadBytes(const fs::path& path, std::size_t maxBytes) {
    auto text = ReadFile(path, maxBytes);
    if (!text) return std::nullopt;
    // An empty file gives an empty vector, which differs from the nothing of a failed read.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool FileSystem::Exists(const fs::path& path) { return LinkOrPathExists(path); }

// Follows links, so a dangling link is neither file nor folder although Exists() reports it.
bool FileSystem::IsFile(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::IsFolder(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<FileEntry> FileSystem::Stat(const fs::path& path) { return EntryFor(path, true); }

std::vector<FileEntry> FileSystem::List(const fs::path& folder) {
    return Walk<fs::directory_iterator>(folder, false, {});
}

std::vector<FileEntry> FileSystem::ListRecursive(const fs::path& folder) {
    return Walk<fs::recursive_directory_iterator>(folder, false, {});
}

std::vector<FileEntry> FileSystem::ListByExtension(const fs::path& folder, std::string_view extension, bool recursive) {
    std::string dotted = extension.starts_with('.') ? std::string(extension) : "." + std::string(extension);
    // Both "" and "." end up as a lone dot here, which is no extension to match.
    if (dotted.size() < 2) {
        Log::Warning("Listing by an empty extension in {} refused", folder.string());
        return {};
    }
    return recursive ? Walk<fs::recursive_directory_iterator>(folder, true, dotted)
                     : Walk<fs::directory_iterator>(folder, true, dotted);
}

bool FileSystem::CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder's presence decides, not ec, so one that already existed or was made by another
    // process meanwhile is a success.
    if (IsFolder(folder)) return true;
    Log::Error("Could not create folder {}: {}", folder.string(), ec ? ec.message() : "a file is in the way");
    return false;
}

bool FileSystem::Move(const fs::path& from, const fs::path& to) {
    if (!LinkOrPathExists(from)) {
        Log::Warning("Could not move {}: it does not exist", from.string());
        return false;
    }
    // The kernel checks the destination and renames in one step.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(to.parent_path());
        return true;
    }
    int err = errno;
    // EINVAL also results from moving a folder below itself; the plain rename then fails the same
    // way and the error is logged at the end.
    if (err == EINVAL || err == ENOSYS) {
        // The file system cannot refuse replacement by itself; check, then rename.
        if (LinkOrPathExists(to)) {
            err = EEXIST;
        } else if (::rename(from.c_str(), to.c_str()) == 0) {
            SyncFolder(to.parent_path());
            return true;
        } else {
            err = errno;
        }
    }
    // Either rename above can report this.
    if (err == EXDEV) return CopyThenDelete(from, to);
    if (err == EEXIST) {
        Log::Warning("Could not move {} to {}: the destination exists", from.string(), to.string());
    } else {
        Log::Error("Could not move {} to {}: {}", from.string(), to.string(), ErrnoText(err));
    }
    return false;
}

bool FileSystem::Delete(const fs::path& path) {
    // Tested without following links, so a dangling link can be deleted.
    if (!LinkOrPathExists(path)) {
        Log::Warning("Could not delete {}: it does not exist", path.string());
        return false;
    }
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        Log::Error("Could not delete {}: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

bool FileSystem::DeleteRecursive(const fs::path& path) {
    if (!LinkOrPathExists(path)) {
        Log::Warning("Could not delete {}: it does not exist", path.string());
        return false;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    // A path that is still there counts as failure even when remove_all reported no error.
    if (ec || LinkOrPathExists(path)) {
        Log::Error("Could not delete {}: {}", path.string(), ec ? ec.message() : "something is left");
        return false;
    }
    return true;
}

}  // namespace vz
