/*
 * Exercises FileSystem on real files, each test in its own temporary folder: whole-file
 * replacement, capped reads, listings, moves and deletions. Failed and interrupted writes are
 * produced for real in a child process, and the parent then inspects what is left on disk. Most
 * refusals are judged by both the returned value and the log lines captured around the call, since
 * callers get just a false or an empty result. Listings are reduced to names or relative paths and
 * compared as whole vectors, so a stray temporary file or a changed order also fails.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/storage/ChildProcess.h"
#include "support/TempDir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using testing::RunAndKill;
using testing::RunInChild;
using testing::TempDir;

// Keeps the order of the listing, so comparing the result checks the sorting as well as the
// contents.
std::vector<std::string> Names(const std::vector<FileEntry>& entries) {
    std::vector<std::string> names;
    for (const FileEntry& e : entries) names.push_back(e.name);
    return names;
}

// Works on the text of the paths and does not resolve links, so a linked folder shows up under the
// name it was listed with.
std::vector<std::string> RelativePaths(const std::vector<FileEntry>& entries, const fs::path& base) {
    std::vector<std::string> paths;
    for (const FileEntry& e : entries) paths.push_back(e.path.lexically_relative(base).string());
    return paths;
}

// Replaces the contents if the file exists. A failed ASSERT here leaves just this helper: the test
// is marked as failed but runs on.
void Touch(const fs::path& p, const std::string& text = "x") { ASSERT_TRUE(FileSystem::WriteFileAtomic(p, text)); }

// Sets access and modification time alike, on a link itself rather than its target. Call it after
// the last write, and for a folder after its last new entry, because both would move the time
// again.
void SetModified(const fs::path& p, time_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(FileSystemTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    auto path = dir.path() / "progress.bytes";
    // Zero bytes and the line end characters 10 and 13 show that the data is neither cut at a NUL
    // nor converted as text.
    const std::vector<std::uint8_t> binary = {0, 1, 2, 255, 0, 10, 13};
    // Much longer than what follows, so a write that only overwrote the start would leave a
    // visible tail.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, std::string(100000, 'a')));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, binary));
    EXPECT_EQ(FileSystem::ReadBytes(path), binary);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the replacement keeps the old file's permissions";
    // Empty data is a valid write that gives an empty file, and reading it back yields an empty
    // string rather than no value.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, std::string_view()));
    EXPECT_EQ(FileSystem::ReadFile(path), std::string());
    EXPECT_EQ(Names(FileSystem::List(dir.path())), std::vector<std::string>{"progress.bytes"});
}

TEST(FileSystemTest, AtomicWriteRefusesWhatItCannotWrite) {
    TempDir dir;
    fs::create_directories(dir.path() / "a folder");
    // The last path ends in a slash and so has no file name to replace. All three must fail with
    // one error each, leaving the existing folder in place and no temporary file beside it.
    struct Case {
        const char* name;
        fs::path path;
    } cases[] = {
        {"missing folder", dir.path() / "missing" / "file.txt"},
        {"folder in the way", dir.path() / "a folder"},
        {"no file name", dir.path() / ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture cap;
        EXPECT_FALSE(FileSystem::WriteFileAtomic(c.path, "data"));
        EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    }
    EXPECT_TRUE(FileSystem::IsFolder(dir.path() / "a folder"));
    EXPECT_EQ(Names(FileSystem::List(dir.path())), std::vector<std::string>{"a folder"});
}

// The file size limit makes the write itself fail halfway, the way a full disk would.
TEST(FileSystemTest, FailedAtomicWriteKeepsTheOldFile) {
    TempDir dir;
    auto path = dir.path() / "slot.sav";
    const std::string old = "old contents";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, old));
    // Runs in a child because a lowered hard limit can't normally be raised again and would break
    // later tests. SIGXFSZ is ignored there, as it would otherwise end the process at the limit
    // instead of letting the write return an error. The child reports through its exit code,
    // because a gtest failure recorded there would not reach the parent.
    int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 4096 bytes lies well inside the 65536 written below, so the failure comes
        // after part of the data is out.
        struct rlimit limit {4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        LogCapture cap;
        bool ok = FileSystem::WriteFileAtomic(path, std::string(65536, 'n'));
        // Each exit code names the step: 2 the limit could not be set, 3 the write wrongly
        // succeeded, 4 the expected error was not logged.
        if (ok) return 3;
        return cap.Contains(LogLevel::Error, "write failed") ? 0 : 4;
    });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(FileSystem::ReadFile(path), old);
    EXPECT_EQ(Names(FileSystem::List(dir.path())), std::vector<std::string>{"slot.sav"}) << "temporary file removed";
}

TEST(FileSystemTest, KilledWriterNeverLeavesAPartialFile) {
    // Each generation fills the whole file with its own byte and states its length at both ends.
    auto contents = [](int generation) {
        // Length and letter both follow from the number: generation 8 has 301000 times 'I'. A mix
        // of two generations or a cut file therefore can't match.
        std::string body(300000 + generation % 7 * 1000, static_cast<char>('A' + generation % 26));
        std::string tag = "gen " + std::to_string(generation) + " size " + std::to_string(body.size()) + "\n";
        return tag + body + tag;
    };
    // Used in the parent alone and carried across the rounds, so each round draws a new delay of
    // up to 30 ms from a repeatable sequence.
    std::mt19937 rng(777);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        auto path = dir.path() / "layout.kvl";
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, contents(0)));
        bool killed = RunAndKill(
            [&](auto ready) {
                for (int generation = 1;; ++generation) {
                    // A failed write ends the child by itself. RunAndKill then returns false,
                    // because the child did not die from the kill.
                    if (!FileSystem::WriteFileAtomic(path, contents(generation))) return 3;
                    // Reported after the first write has finished, which is why the parent may
                    // demand generation 1 or later instead of the initial 0.
                    if (generation == 1) ready();
                }
            },
            rng, 30);
        ASSERT_TRUE(killed);
        auto text = FileSystem::ReadFile(path);
        ASSERT_TRUE(text.has_value());
        int generation = -1;
        ASSERT_EQ(std::sscanf(text->c_str(), "gen %d", &generation), 1);
        EXPECT_GE(generation, 1);
        // The expected text is rebuilt from the number in the file's own first tag, since the
        // parent can't know how far the child got. A plain comparison keeps some 300000 characters
        // out of the failure message.
        EXPECT_TRUE(*text == contents(generation)) << "file of generation " << generation << " is not whole";
        // A temporary file the kill left behind must not pass for a layout.
        EXPECT_EQ(Names(FileSystem::ListByExtension(dir.path(), "kvl")), std::vector<std::string>{"layout.kvl"});
    }
}

TEST(FileSystemTest, StaleTemporaryFilesOfEndedWritersAreRemoved) {
    TempDir dir;
    fs::create_directories(dir.path() / "sub");
    // A process that has certainly ended: a child that exited and was reaped.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // The ending that marks a temporary file: a dash and 16 hex digits after the process id. The
    // case with just "-0123" is too short to count as one.
    const std::string hex = "-0123456789abcdef";
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {".slot.tmp-" + std::to_string(dead) + hex, true},
        {"sub/.AUTOSAVE.tmp-" + std::to_string(dead) + hex, true},
        {".slot.tmp-" + std::to_string(::getpid()) + hex, false},   // this writer still runs
        {".slot.tmp-" + std::to_string(::getppid()) + hex, false},  // so does another
        {"slot.tmp-" + std::to_string(dead) + hex, false},          // not hidden: not ours
        {".slot.tmp-" + std::to_string(dead) + "-0123", false},     // not our suffix
        {".slot.tmp-x" + hex, false},
    };
    // Written first: its own write would already clear the left-overs of "slot".
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / "slot", "x"));
    for (const Case& c : cases) ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / c.name, "x"));
    // Without recursion just the left-over in the top folder goes. The one in "sub" stays for the
    // recursive call, so each call reports 1.
    EXPECT_EQ(FileSystem::RemoveStaleTemporaryFiles(dir.path(), false), 1u);
    EXPECT_EQ(FileSystem::RemoveStaleTemporaryFiles(dir.path(), true), 1u);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << c.name;

    // The next write of a file clears what an ended writer of that same file left, wherever its
    // temporary files go.
    fs::create_directories(dir.path() / "partial");
    auto leftOver = dir.path() / "partial" / (".target.tmp-" + std::to_string(dead) + hex);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(leftOver, "x"));
    // The third argument is the folder for temporary files. The left-over lies there and not next
    // to the target, so that is where the write has to look for it.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / "target", "new", dir.path() / "partial"));
    EXPECT_FALSE(fs::exists(leftOver));
    EXPECT_EQ(FileSystem::ReadFile(dir.path() / "target"), "new");
    // Shows that the write's own temporary file is gone as well.
    EXPECT_TRUE(fs::is_empty(dir.path() / "partial"));
}

TEST(FileSystemTest, ReadFileReportsWhyItGaveNothing) {
    TempDir dir;
    Touch(dir.path() / "hundred", std::string(100, 'h'));
    Touch(dir.path() / "empty", "");
    fs::create_directories(dir.path() / "folder");
    // A plain open of a pipe for reading waits until someone opens it for writing, so reading this
    // one carelessly would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    // The cap is inclusive: 100 bytes pass with a cap of 100 and are refused with 99, and an empty
    // file passes with 0. The level tells the reasons apart: a missing file is Info, one over the
    // cap a Warning, something that is not a regular file an Error. For readable cases the level
    // is not looked at.
    struct Case {
        const char* name;
        size_t cap;
        bool readable;
        LogLevel level;
    } cases[] = {
        {"hundred", 100, true, LogLevel::Info},
        {"hundred", 99, false, LogLevel::Warning},
        {"empty", 0, true, LogLevel::Info},
        {"missing", 100, false, LogLevel::Info},
        {"folder", 100, false, LogLevel::Error},
        {"pipe", 100, false, LogLevel::Error},  // must not block waiting for a writer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
        LogCapture cap;
        auto result = FileSystem::ReadFile(dir.path() / c.name, c.cap);
        EXPECT_EQ(result.has_value(), c.readable);
        // One line per failure and none for success, so the level checked below belongs to that
        // single line.
        EXPECT_EQ(cap.lines().size(), c.readable ? 0u : 1u);
        if (!c.readable) {
            EXPECT_EQ(cap.Count(c.level), 1u);
        }
    }
}

TEST(FileSystemTest, ListingGivesSizeAndModificationTimeInUtcSeconds) {
    TempDir dir;
    Touch(dir.path() / "b.kvl", std::string(1234, 'b'));
    Touch(dir.path() / "a.txt", "");
    fs::create_directories(dir.path() / "sub");
    // Set after the files and the folder exist, since creating them would overwrite these times.
    SetModified(dir.path() / "b.kvl", 1700000000);
    SetModified(dir.path() / "sub", 86400);

    auto entries = FileSystem::List(dir.path());
    ASSERT_EQ(Names(entries), (std::vector<std::string>{"a.txt", "b.kvl", "sub"}));
    EXPECT_EQ(entries[1].size, 1234u);
    EXPECT_EQ(entries[1].modifiedUtcSeconds, 1700000000);
    EXPECT_FALSE(entries[1].isFolder);
    EXPECT_EQ(entries[1].path, dir.path() / "b.kvl");
    EXPECT_TRUE(entries[2].isFolder);
    EXPECT_EQ(entries[2].modifiedUtcSeconds, 86400);
    EXPECT_EQ(entries[0].size, 0u);

    auto stat = FileSystem::Stat(dir.path() / "b.kvl");
    ASSERT_TRUE(stat.has_value());
    EXPECT_EQ(stat->size, 1234u);
    EXPECT_FALSE(FileSystem::Stat(dir.path() / "missing").has_value());

    LogCapture cap;
    // A missing folder lists as empty, just like one without entries; the warning is what tells
    // them apart.
    EXPECT_TRUE(FileSystem::List(dir.path() / "missing").empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Could not list"));
}

TEST(FileSystemTest, ListingByExtension) {
    TempDir dir;
    // "dkvl" lacks the dot, ".kvl" is a hidden file with nothing before its extension, and
    // "c.kvl.bak" ends differently, so none of them counts as kvl.
    for (const char* name : {"a.kvl", "B.KVL", "c.kvl.bak", "dkvl", ".kvl", "e.json"}) Touch(dir.path() / name);
    fs::create_directories(dir.path() / "folder.kvl");
    fs::create_directories(dir.path() / "sub" / "deeper");
    Touch(dir.path() / "sub" / "deeper" / "f.kvl");
    fs::create_symlink(dir.path() / "a.kvl", dir.path() / "link.kvl");
    // Unlike the link to a.kvl, this one has no target and must be left out, as must the folder
    // named folder.kvl.
    fs::create_symlink(dir.path() / "gone", dir.path() / "dangling.kvl");

    // The extension matches in either case, but the sorting does not ignore case: 'B' (66) comes
    // before 'a' (97).
    EXPECT_EQ(Names(FileSystem::ListByExtension(dir.path(), ".kvl")),
              (std::vector<std::string>{"B.KVL", "a.kvl", "link.kvl"}));
    EXPECT_EQ(Names(FileSystem::ListByExtension(dir.path(), "kvl")), Names(FileSystem::ListByExtension(dir.path(), ".kvl")));
    EXPECT_EQ(RelativePaths(FileSystem::ListByExtension(dir.path(), "kvl", true), dir.path()),
              (std::vector<std::string>{"B.KVL", "a.kvl", "link.kvl", "sub/deeper/f.kvl"}));
    EXPECT_EQ(Names(FileSystem::ListByExtension(dir.path(), "kvl.bak")), std::vector<std::string>{"c.kvl.bak"});
    // An empty extension matches nothing, rather than everything or the files without one.
    EXPECT_TRUE(FileSystem::ListByExtension(dir.path(), "").empty());
}

TEST(FileSystemTest, RecursiveListingDoesNotFollowLinkedFolders) {
    TempDir dir;
    fs::create_directories(dir.path() / "a" / "b");
    Touch(dir.path() / "a" / "b" / "file");
    // Points back to the top folder, so following it would go round through a/loop/a/loop without
    // end. The link is still listed, as an entry of its own.
    fs::create_directory_symlink(dir.path(), dir.path() / "a" / "loop");
    EXPECT_EQ(RelativePaths(FileSystem::ListRecursive(dir.path()), dir.path()),
              (std::vector<std::string>{"a", "a/b", "a/b/file", "a/loop"}));
}

TEST(FileSystemTest, FolderCreationMovesAndDeletionsReportFailure) {
    TempDir dir;
    auto root = dir.path();
    Touch(root / "file", "one");
    Touch(root / "other", "two");
    Touch(root / "victim");
    fs::create_directories(root / "full" / "inner");
    Touch(root / "full" / "inner" / "x");

    EXPECT_TRUE(FileSystem::CreateFolder(root / "new" / "nested"));
    EXPECT_TRUE(FileSystem::CreateFolder(root / "new" / "nested")) << "an existing folder is fine";

    struct Case {
        const char* name;
        bool (*action)(const fs::path&);
        bool expected;
    };
    // The order matters, as all cases share one tree. The refusals come first and must leave it
    // untouched. After them "full" moves into "new", "new/nested" is deleted while still empty,
    // and the last case removes "new" together with the moved folder.
    const Case cases[] = {
        {"create over a file", [](const fs::path& r) { return FileSystem::CreateFolder(r / "file" / "sub"); }, false},
        {"move onto an existing file", [](const fs::path& r) { return FileSystem::Move(r / "file", r / "other"); }, false},
        {"move a missing file", [](const fs::path& r) { return FileSystem::Move(r / "missing", r / "x"); }, false},
        {"move into a missing folder", [](const fs::path& r) { return FileSystem::Move(r / "file", r / "no" / "x"); }, false},
        {"delete a missing file", [](const fs::path& r) { return FileSystem::Delete(r / "missing"); }, false},
        {"delete a full folder", [](const fs::path& r) { return FileSystem::Delete(r / "full"); }, false},
        {"delete a missing folder", [](const fs::path& r) { return FileSystem::DeleteRecursive(r / "missing"); }, false},
        {"move a file", [](const fs::path& r) { return FileSystem::Move(r / "file", r / "moved"); }, true},
        {"move a folder", [](const fs::path& r) { return FileSystem::Move(r / "full", r / "new" / "full"); }, true},
        {"delete a file", [](const fs::path& r) { return FileSystem::Delete(r / "victim"); }, true},
        {"delete an empty folder", [](const fs::path& r) { return FileSystem::Delete(r / "new" / "nested"); }, true},
        {"delete a full folder recursively", [](const fs::path& r) { return FileSystem::DeleteRecursive(r / "new"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture cap;
        EXPECT_EQ(c.action(root), c.expected);
        // A refusal logs exactly one warning or error, and a success logs neither.
        EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), c.expected ? 0u : 1u);
    }
    // The contents "one" also show that the earlier refused moves left "file" intact.
    EXPECT_EQ(FileSystem::ReadFile(root / "moved"), "one");
    EXPECT_EQ(FileSystem::ReadFile(root / "other"), "two") << "a refused move replaces nothing";
    EXPECT_EQ(Names(FileSystem::List(root)), (std::vector<std::string>{"moved", "other"}));
}

}  // namespace
}  // namespace vz
