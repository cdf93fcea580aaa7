/*
 * Checks the MD5 helpers and the zip archive that carries a bridge payload. Digests are taken from
 * text or from raw bytes, and the two forms part ways outside ASCII. CompressBytes both returns
 * the archive and leaves it as a file in the temporary folder, so the archive tests compare the
 * two under a data root of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/codec/ZipReader.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

// For ASCII text the string form and the byte form must give the same lowercase digest.
TEST(Digests, KnownTexts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "9098b617171e5464c43a69093fed6963"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"?", "d1457b72c3fb323a2671125aef3eab5d"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Utilities::MD5HashFor(std::string_view(text)), digest) << text;
        EXPECT_EQ(Utilities::MD5HashFor(AsBytes(text)), digest) << text;
    }
}

TEST(Digests, TextOutsideAsciiCountsOneQuestionMarkPerUtf16Unit) {
    EXPECT_EQ(Utilities::MD5HashFor(std::string_view("caf\xC3\xA9")), Utilities::MD5HashFor(std::string_view("caf?")));
    EXPECT_EQ(Utilities::MD5HashFor(std::string_view("\xE6\x97\xA5")), Utilities::MD5HashFor(std::string_view("?")));
    EXPECT_EQ(Utilities::MD5HashFor(std::string_view("a\xF0\x9F\x98\x80")), Utilities::MD5HashFor(std::string_view("a??")));
    // The byte form hashes the bytes themselves.
    EXPECT_NE(Utilities::MD5HashFor(AsBytes("caf\xC3\xA9")), Utilities::MD5HashFor(std::string_view("caf?")));
}

TEST(Digests, MatchingIgnoresLetterCaseOnly) {
    EXPECT_TRUE(Utilities::MD5HashesMatch("900150983CD24FB0D6963F7D28E17F72", "9098b617171e5464c43a69093fed6963"));
    // A digest one character short is no match, even though all its characters agree.
    EXPECT_FALSE(Utilities::MD5HashesMatch("900150983cd24fb0d6963f7d28e17f7", "9098b617171e5464c43a69093fed6963"));
    EXPECT_FALSE(Utilities::MD5HashesMatch("900150983cd24fb0d6963f7d28e17f73", "9098b617171e5464c43a69093fed6963"));
    EXPECT_TRUE(Utilities::VerifyMD5Hash(AsBytes("abc"), "900150983CD24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(Utilities::VerifyMD5Hash(AsBytes("abd"), "9098b617171e5464c43a69093fed6963"));
}

// The data root is shared by the whole process, so each test sets it to its own folder and clears
// it afterwards. TearDown runs before dir is destroyed, so the root never outlives the folder it
// names.
class PayloadArchive : public ::testing::Test {
protected:
    void SetUp() override { AppPaths::SetDataRoot(dir.path()); }
    void TearDown() override { AppPaths::SetDataRoot({}); }
    std::filesystem::path ArchivePath() const { return AppPaths::TemporaryFolder() / "tmpbridge"; }
    vz::testing::TempDir dir;
};

TEST_F(PayloadArchive, DataAloneGivesOneEntryLeftInTheTemporaryFolder) {
    const std::string data = R"({"DisplayName":"","Objects":[]})";
    ByteBuffer bytes = Utilities::CompressBytes(AsBytes(data));
    // An empty buffer is how CompressBytes reports failure, so there is no use reading on.
    ASSERT_FALSE(bytes.empty());
    auto zip = ZipReader::Open(bytes);
    ASSERT_TRUE(zip.has_value());
    // Without a second argument the archive has no info.json entry at all.
    EXPECT_EQ(zip->Names(), std::vector<std::string>{"data.json"});
    EXPECT_EQ(AsString(*zip->Read("data.json")), data);
    EXPECT_EQ(FileSystem::ReadBytes(ArchivePath()), bytes);
}

TEST_F(PayloadArchive, AViewerPayloadOpensInAStandardZipTool) {
    std::string data(4000, 'x');
    const std::string info = R"({"user":"viewer","budget":12000})";
    ByteBuffer bytes = Utilities::CompressBytes(AsBytes(data), AsBytes(info));
    ASSERT_FALSE(bytes.empty());
    EXPECT_LT(bytes.size(), data.size());  // deflated, not stored
    auto zip = ZipReader::Open(bytes);
    ASSERT_TRUE(zip.has_value());
    EXPECT_EQ(zip->Names(), (std::vector<std::string>{"data.json", "info.json"}));
    EXPECT_EQ(AsString(*zip->Read("info.json")), info);

    // With -t unzip checks each entry's data against its CRC without extracting anything. The
    // quotes keep a path with spaces in one piece. The test needs unzip on the PATH: the shell's
    // "command not found" status is nonzero too and fails it.
    const std::string command = "unzip -tqq '" + ArchivePath().string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(PayloadArchive, TheNextCallReplacesTheArchive) {
    ByteBuffer first = Utilities::CompressBytes(AsBytes("first"));
    ByteBuffer second = Utilities::CompressBytes(AsBytes("second"), AsBytes("{}"));
    ASSERT_FALSE(second.empty());
    // The two archives must differ, or the file comparison below could not tell a replaced archive
    // from a stale one.
    EXPECT_NE(first, second);
    EXPECT_EQ(FileSystem::ReadBytes(ArchivePath()), second);
}

TEST_F(PayloadArchive, AnArchiveThatCannotBeWrittenIsEmptyNeverAnOlderOne) {
    // A successful call comes first so that there is an older payload a failing call could wrongly
    // hand back.
    ASSERT_FALSE(Utilities::CompressBytes(AsBytes("older payload")).empty());

    // A plain file where the temporary folder should be: nothing can be written below it.
    vz::testing::TempDir broken;
    // The unnamed stream closes at the end of this statement, so the file is in place before the
    // root moves here.
    std::ofstream(broken.path() / "tmp") << "not a folder";
    AppPaths::SetDataRoot(broken.path());
    // Capture starts before the failing call, since the error it logs is checked as well as the
    // empty result.
    LogCapture cap;
    EXPECT_TRUE(Utilities::CompressBytes(AsBytes("newer payload")).empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "payload archive"));
}

}  // namespace
}  // namespace vz::game
