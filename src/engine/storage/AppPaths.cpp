#include "engine/storage/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/storage/FileSystem.h"

namespace vz {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kInternalScheme = "internal://";
constexpr std::string_view kFilesRootName = "files";

// Guards both RootOverride and ResourceOverride. As function statics they are built on first use,
// so they work even when called while other globals are still being set up.
std::mutex& RootMutex() {
    static std::mutex m;
    return m;
}
fs::path& RootOverride() {
    static fs::path root;
    return root;
}

// The path is normalized as text, so "a/../b" becomes "b" without looking at links on disk. If the
// working folder cannot be found, the path comes back as given.
fs::path MakeAbsolute(const fs::path& p) {
    std::error_code ec;
    fs::path result = fs::absolute(p, ec);
    return ec ? p : result.lexically_normal();
}

std::optional<fs::path> DataRoot() {
    {
        std::lock_guard lock(RootMutex());
        // The copy is made while the lock is held, because SetDataRoot may assign to the same path
        // from another thread.
        if (!RootOverride().empty()) return RootOverride();
    }
    const char* env = std::getenv(std::string(AppPaths::kDataRootVariable).c_str());
    // Unlike the XDG variables, a relative value is accepted here and taken from the working
    // folder at the time of the call.
    if (env && *env) return MakeAbsolute(env);
    return std::nullopt;
}

// XDG ignores relative values, and so do we: they would depend on the working folder.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

fs::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r returns 0 even when the user has no entry and then leaves found null, so both are
    // tested. pw_dir points into buffer; the returned path copies it before the buffer goes. An
    // entry too large for the buffer is an error and leads to the fallback.
    if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    fs::path fallback = fs::temp_directory_path() / ("vuzazev-home-" + std::to_string(::getuid()));
    Log::Warning("No home folder known; using {}", fallback.string());
    return fallback;
}

fs::path XdgFolder(const char* variable, const fs::path& relativeToHome) {
    if (auto base = AbsoluteFromEnvironment(variable)) return *base;
    return HomeFolder() / relativeToHome;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The user-dirs file holds shell assignments; only the two forms the XDG tools write are understood:
// XDG_DESKTOP_DIR="$HOME/Desktop" and XDG_DESKTOP_DIR="/absolute/path".
std::optional<fs::path> DesktopFromUserDirs(const fs::path& home) {
    fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    if (!FileSystem::IsFile(file)) return std::nullopt;
    auto text = FileSystem::ReadFile(file, 64 * 1024);
    if (!text) return std::nullopt;
    constexpr std::string_view key = "XDG_DESKTOP_DIR=";
    std::string_view rest = *text;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, end));
        // The last line may lack a newline. npos + 1 wraps to 0, so without this case the same
        // text would be read forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Comment lines and other folders fall out here. The first line with the key decides, even
        // when its value is then rejected.
        if (!line.starts_with(key)) continue;
        std::string_view value = Trim(line.substr(key.size()));
        // A single quote mark is both front and back; without the size test, size() - 2 would wrap
        // around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value == "$HOME") return home;
        // Skips the six characters of "$HOME/", slash included: "$HOME/Work" gives home / "Work".
        // With its slash the rest would be absolute, and joining it would discard home.
        if (value.starts_with("$HOME/")) return home / std::string(value.substr(6));
        if (value.starts_with('/')) return fs::path(std::string(value));
        Log::Warning("Ignoring the desktop folder in {}: unsupported form", file.string());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

fs::path AppPaths::DataFolder() {
    // A data root is used as it stands, without kFolderName; only the shared XDG folder needs a
    // subfolder for the game.
    if (auto root = DataRoot()) return *root;
    return XdgFolder("XDG_DATA_HOME", ".local/share") / std::string(kFolderName);
}

fs::path AppPaths::TemporaryFolder() {
    if (auto root = DataRoot()) return *root / "tmp";
    return XdgFolder("XDG_CACHE_HOME", ".cache") / std::string(kFolderName);
}

fs::path AppPaths::DesktopFolder() {
    // Under a data root the user's real desktop is not consulted at all.
    if (auto root = DataRoot()) return *root / "desktop";
    if (auto desktop = AbsoluteFromEnvironment("XDG_DESKTOP_DIR")) return *desktop;
    fs::path home = HomeFolder();
    if (auto desktop = DesktopFromUserDirs(home)) return *desktop;
    return home / "Desktop";
}

fs::path AppPaths::PreferencesFile() { return DataFolder() / "prefs.db"; }

fs::path AppPaths::InternalFilesFolder() { return DataFolder() / std::string(kFilesRootName); }

void AppPaths::SetDataRoot(const fs::path& root) {
    // Made absolute once, so a later change of working folder does not move the root. Empty must
    // stay empty, since DataRoot reads that as no override.
    fs::path absolute = root.empty() ? fs::path() : MakeAbsolute(root);
    std::lock_guard lock(RootMutex());
    RootOverride() = absolute;
}

namespace {
fs::path& ResourceOverride() {
    static fs::path p;
    return p;
}
}  // namespace

fs::path AppPaths::ResourceFolder() {
    {
        std::lock_guard lock(RootMutex());
        if (!ResourceOverride().empty()) return ResourceOverride();
    }
    if (const char* env = std::getenv(std::string(kResourceRootVariable).c_str()); env && *env) return fs::path(env);
#ifdef VZ_DEFAULT_RESOURCE_DIR
    std::error_code ec;
    // The error code overload reports a missing or unreadable folder as false instead of throwing,
    // so the search goes on to the working folder.
    if (fs::is_directory(VZ_DEFAULT_RESOURCE_DIR, ec)) return fs::path(VZ_DEFAULT_RESOURCE_DIR);
#endif
    return fs::current_path() / "data";
}

void AppPaths::SetResourceRoot(const fs::path& root) {
    fs::path absolute = root.empty() ? fs::path() : MakeAbsolute(root);
    std::lock_guard lock(RootMutex());
    ResourceOverride() = absolute;
}

bool AppPaths::EnsureFolders() {
    bool ok = FileSystem::CreateFolder(DataFolder());
    // The call stands before "&& ok" so that one failure does not keep the remaining folders from
    // being tried.
    ok = FileSystem::CreateFolder(InternalFilesFolder()) && ok;
    ok = FileSystem::CreateFolder(TemporaryFolder()) && ok;
    // Only a desktop under a data root is created; the user's own is left alone.
    if (DataRoot()) ok = FileSystem::CreateFolder(DesktopFolder()) && ok;
    return ok;
}

fs::path AppPaths::Resolve(std::string_view path) {
    // System calls take C strings and would stop at the NUL, so the path opened would differ from
    // the one checked here.
    if (path.find('\0') != std::string_view::npos) {
        Log::Error("Refused a path with a NUL character");
        return {};
    }
    if (!path.starts_with(kInternalScheme)) return fs::path(std::string(path));
    std::string_view rest = path.substr(kInternalScheme.size());
    if (rest == kFilesRootName) {
        rest = {};
    } else if (rest.starts_with(kFilesRootName) && rest.size() > kFilesRootName.size() &&
               rest[kFilesRootName.size()] == '/') {
        rest.remove_prefix(kFilesRootName.size() + 1);
    } else {
        Log::Error("Refused path '{}': unknown root", path);
        return {};
    }
    // Segments are joined one by one, so a leading or doubled slash can never make the result absolute.
    // Backslashes separate too: a name written on another system must not smuggle a ".." through.
    fs::path result = InternalFilesFolder();
    while (!rest.empty()) {
        size_t end = rest.find_first_of("/\\");
        std::string_view segment = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (segment.empty() || segment == ".") continue;
        // Refused even where the result would stay inside, as in "a/../b". Only the exact segment
        // counts: "..a" is an ordinary name.
        if (segment == "..") {
            Log::Error("Refused path '{}': it leaves {}", path, kInternalFilesRoot);
            return {};
        }
        result /= std::string(segment);
    }
    return result;
}

}  // namespace vz
