/*
 * Holds preferences in an in-memory map backed by a one-table SQLite file. Open() loads the
 * readable rows into the map, getters answer from it, and setters note the key as changed until
 * Save() writes the changed keys in one transaction. With no database open the map still works,
 * but its contents end with Close(). A file found corrupt is renamed aside and a fresh one
 * started, while other failures leave the file where it is.
 */
#include "engine/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/Log.h"
#include "engine/storage/FileSystem.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

using Value = std::variant<int, float, std::string>;

// Stored next to each value so a float that happens to be whole, or a NaN (which SQLite keeps as
// NULL), reads back as the type it was written with.
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

// How long SQLite waits for a lock held by another connection before it reports the database as
// busy.
constexpr int kBusyTimeoutMs = 2000;

// Corrupt makes Open() move the file aside and try again. Failed, such as a lock or missing
// rights, says nothing about the contents, so the file stays.
enum class OpenResult { Ok, Corrupt, Failed };

// Creates the file private to the user before SQLite sees it, and tightens a file an older build
// left readable; SQLite gives its -wal and -shm files the same mode as the store.
// Returns 0 or the errno of the failure.
int MakePrivate(const fs::path& file) {
    // No O_TRUNC: existing contents stay, and SQLite accepts the empty file this may create as a
    // new database.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    // The mode given to open() applies only to a file it creates, so an existing one needs this
    // call.
    int err = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    ::close(fd);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        if (FileSystem::Exists(side)) ::chmod(side.c_str(), 0600);
    }
    return err;
}

// Column 1 of table_info is the column name. The order counts too: key, value, kind would be
// refused.
bool HasExpectedColumns(SQLite::Database& db) {
    SQLite::Statement info(db, "PRAGMA table_info(prefs)");
    std::vector<std::string> names;
    while (info.executeStep()) names.push_back(info.getColumn(1).getString());
    return names == std::vector<std::string>{"key", "kind", "value"};
}

// SQLite does not enforce declared column types here, so each value is checked against its kind.
// Nothing is returned for a mismatch, and the caller skips that row.
std::optional<Value> ReadValue(const SQLite::Column& kind, const SQLite::Column& value) {
    if (!kind.isInteger()) return std::nullopt;
    switch (kind.getInt64()) {
        case kKindInt: {
            if (!value.isInteger()) return std::nullopt;
            std::int64_t v = value.getInt64();
            // A stored 3000000000 is refused here; the cast would turn it into -1294967296.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
            return Value(static_cast<int>(v));
        }
        case kKindFloat:
            if (value.isNull()) return Value(std::numeric_limits<float>::quiet_NaN());
            if (!value.isFloat() && !value.isInteger()) return std::nullopt;
            return Value(static_cast<float>(value.getDouble()));
        case kKindString:
            if (!value.isText()) return std::nullopt;
            return Value(value.getString());
        default:
            return std::nullopt;
    }
}

}  // namespace

// The map holds the current values and the changed set only their keys, so setting a key ten times
// costs one write. A key in the set but not in the map stands for a deletion.
struct PreferenceStore::Impl {
    fs::path file;
    std::unique_ptr<SQLite::Database> db;
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> changed;  // keys set or deleted since the last save
    bool cleared = false;                     // DeleteAll since the last save
    // Limits the warning in Save() to one until the next Open().
    bool warnedNoFile = false;

    template <typename T>
    const T* Find(const std::string& key) const {
        auto it = values.find(key);
        // get_if gives null for another type, so callers cannot tell a wrong type from a missing
        // key.
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }

    void Set(const std::string& key, Value value) {
        values[key] = std::move(value);
        changed.insert(key);
    }

    // Needs file to be set. Any result other than Ok leaves db null and the map empty, so the
    // store can go on in memory and MoveAside() renames a file this store no longer holds open.
    OpenResult TryOpen(std::string& reason) {
        if (int err = MakePrivate(file)) {
            reason = std::error_code(err, std::generic_category()).message();
            return OpenResult::Failed;
        }
        try {
            db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
            // Checked before anything is written, so a file that gets moved aside keeps its exact bytes.
            std::string check = db->execAndGet("PRAGMA quick_check").getString();
            // quick_check answers with the single row "ok" or with descriptions of problems, of
            // which the first is kept.
            if (check != "ok") {
                reason = "integrity check: " + check;
                db.reset();
                return OpenResult::Corrupt;
            }
            // A missing table is no damage: a new file has none and gets it below.
            if (db->tableExists("prefs") && !HasExpectedColumns(*db)) {
                reason = "unexpected table layout";
                db.reset();
                return OpenResult::Corrupt;
            }
            std::string mode = db->execAndGet("PRAGMA journal_mode=WAL").getString();
            if (mode != "wal") Log::Warning("Preference store {} runs without WAL journal (mode {})", file.string(), mode);
            // Each Save() is one durable commit; saves are rare enough for the cost not to matter.
            db->exec("PRAGMA synchronous=FULL");
            db->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
            SQLite::Statement rows(*db, "SELECT key, kind, value FROM prefs");
            while (rows.executeStep()) {
                std::string key = rows.getColumn(0).getString();
                if (auto v = ReadValue(rows.getColumn(1), rows.getColumn(2))) {
                    values[key] = std::move(*v);
                } else {
                    // The row stays in the table until its key is set again or DeleteAll() is
                    // saved, because Save() touches changed keys only.
                    Log::Warning("Ignoring preference '{}': malformed stored value", key);
                }
            }
            return OpenResult::Ok;
        } catch (const SQLite::Exception& e) {
            db.reset();
            // Drops rows read before the failure, so a half-loaded store is not used.
            values.clear();
            reason = e.what();
            // The low byte is the primary code: the extended code 267 (SQLITE_CORRUPT_VTAB)
            // becomes 11, SQLITE_CORRUPT.
            int code = e.getErrorCode() & 0xff;
            return (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) ? OpenResult::Corrupt : OpenResult::Failed;
        } catch (const std::exception& e) {
            db.reset();
            values.clear();
            reason = e.what();
            return OpenResult::Failed;
        }
    }

    // Keeps the broken file for inspection under the first free "<file>.corrupt-<n>" name.
    std::optional<fs::path> MoveAside() {
        for (int n = 1; n < 10000; ++n) {
            fs::path target = fs::path(file.string() + ".corrupt-" + std::to_string(n));
            // Earlier broken files are kept: with ".corrupt-1" present the next one becomes
            // ".corrupt-2".
            if (FileSystem::Exists(target)) continue;
            if (!FileSystem::Move(file, target)) return std::nullopt;
            fs::path wal = file.string() + "-wal";
            // The journal may hold commits not yet in the main file. It takes the matching new
            // name so SQLite finds it with the moved database, and it must not stay behind for the
            // new one.
            if (FileSystem::Exists(wal)) FileSystem::Move(wal, target.string() + "-wal");
            // The shared-memory index is rebuilt from the journal; it holds nothing worth keeping.
            fs::path shm = file.string() + "-shm";
            if (FileSystem::Exists(shm)) FileSystem::Delete(shm);
            return target;
        }
        return std::nullopt;
    }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Open(const fs::path& file) {
    // Saves what is pending for the previous file and empties the map; values set while no file
    // was open are lost here.
    Close();
    impl_->file = file;
    impl_->warnedNoFile = false;
    if (file.has_parent_path() && !FileSystem::CreateFolder(file.parent_path())) {
        Log::Error("Preferences kept in memory only: cannot create the folder of {}", file.string());
        return false;
    }
    std::string reason;
    OpenResult result = impl_->TryOpen(reason);
    if (result == OpenResult::Corrupt) {
        auto aside = impl_->MoveAside();
        if (!aside) {
            Log::Error("Preference store {} is unreadable ({}) and could not be moved aside; "
                       "preferences kept in memory only", file.string(), reason);
            return false;
        }
        Log::Warning("Preference store {} was corrupt ({}); moved it to {} and starting with defaults",
                     file.string(), reason, aside->string());
        // Starts again from a missing file, which TryOpen() creates. There is no third try: a
        // second Corrupt ends in the error below.
        result = impl_->TryOpen(reason);
    }
    if (result != OpenResult::Ok) {
        Log::Error("Could not open preference store {} ({}); preferences kept in memory only", file.string(), reason);
        return false;
    }
    return true;
}

void PreferenceStore::Close() {
    // Without a database the save is skipped, so values held only in memory go without a warning.
    if (impl_->db) Save();
    impl_->db.reset();
    impl_->values.clear();
    impl_->changed.clear();
    impl_->cleared = false;
    impl_->file.clear();
}

bool PreferenceStore::IsOpen() const { return impl_->db != nullptr; }

const fs::path& PreferenceStore::file() const { return impl_->file; }

void PreferenceStore::SetInt(const std::string& key, int value) { impl_->Set(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { impl_->Set(key, value); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const int* v = impl_->Find<int>(key);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    if (const float* v = impl_->Find<float>(key)) return *v;
    // Whole numbers are widened, but GetInt() does not convert back: after SetInt 3 this gives
    // 3.0, while after SetFloat 3 GetInt() gives its default. Integers beyond 2^24 may be rounded,
    // so 16777217 becomes 16777216.
    if (const int* v = impl_->Find<int>(key)) return static_cast<float>(*v);
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : defaultValue;
}

// True for a value of any type, so a getter of another type may still return its default.
bool PreferenceStore::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key that was absent needs no write. One set and deleted since the last save is still
    // marked, and its DELETE simply finds no row.
    if (impl_->values.erase(key) != 0) impl_->changed.insert(key);
}

void PreferenceStore::DeleteAll() {
    impl_->values.clear();
    // The wipe covers all earlier changes. Keys set afterwards are marked anew: set a, DeleteAll,
    // set b leaves only b in the table after saving.
    impl_->changed.clear();
    impl_->cleared = true;
}

bool PreferenceStore::HasUnsavedChanges() const { return impl_->cleared || !impl_->changed.empty(); }

bool PreferenceStore::Save() {
    // Nothing pending counts as saved, even with no file open.
    if (!HasUnsavedChanges()) return true;
    if (!impl_->db) {
        if (!impl_->warnedNoFile) Log::Warning("Preferences not saved: no store file is open");
        impl_->warnedNoFile = true;
        return false;
    }
    try {
        // IMMEDIATE takes the write lock at the start, so waiting for another connection happens
        // before any row is changed.
        SQLite::Transaction transaction(*impl_->db, SQLite::TransactionBehavior::IMMEDIATE);
        // Has to run before the upserts, or it would wipe the values just written.
        if (impl_->cleared) impl_->db->exec("DELETE FROM prefs");
        SQLite::Statement upsert(*impl_->db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)");
        SQLite::Statement remove(*impl_->db, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : impl_->changed) {
            auto it = impl_->values.find(key);
            if (it == impl_->values.end()) {
                remove.bind(1, key);
                remove.exec();
                // SQLite refuses new bindings on a statement that was stepped and not reset, so
                // both statements are reset before the next key.
                remove.reset();
                continue;
            }
            upsert.bind(1, key);
            // The last branch takes strings; another type added to Value needs its own branch and
            // kind.
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) {
                        upsert.bind(2, static_cast<int>(kKindInt));
                        upsert.bind(3, static_cast<std::int32_t>(v));
                    } else if constexpr (std::is_same_v<T, float>) {
                        upsert.bind(2, static_cast<int>(kKindFloat));
                        // Every float fits a double exactly, so 0.1f is stored as about
                        // 0.100000001490116 and narrows back to the same float.
                        upsert.bind(3, static_cast<double>(v));
                    } else {
                        upsert.bind(2, static_cast<int>(kKindString));
                        upsert.bind(3, v);
                    }
                },
                it->second);
            upsert.exec();
            upsert.reset();
        }
        // An exception before this point destroys the transaction uncommitted, which rolls it back
        // and leaves the file as it was.
        transaction.commit();
    } catch (const std::exception& e) {
        Log::Error("Could not save preferences to {}: {}", impl_->file.string(), e.what());
        return false;
    }
    // Reset only after the commit, so a failed save keeps its changes pending for the next one.
    impl_->changed.clear();
    impl_->cleared = false;
    return true;
}

}  // namespace vz
