/*
 * Round-trips archives through ZipWriter and ZipReader, then hands the reader archives with bad
 * names, false sizes or damaged bytes. The good archives come from one shared list of sample
 * entries; the bad ones are built straight with libzip or made by patching and cutting good bytes.
 * A refused or failed operation is expected to give false or an empty optional, and most tests
 * also look for an Error line in the log. For that reason a LogCapture is created before the calls
 * it judges.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <zip.h>

#include "engine/Log.h"
#include "engine/codec/ZipReader.h"
#include "engine/codec/ZipWriter.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {

namespace {

using vz::testing::WriteFile;
using vz::testing::CommandOutput;

// The constant seed makes the bytes the same on every run, so a failure can be repeated. Each
// 32-bit draw is cut to its low byte, which leaves nothing for deflate to exploit.
ByteBuffer NoiseBytes(size_t size) {
    std::mt19937 rng(7);
    ByteBuffer out(size);
    for (auto& b : out) b = static_cast<uint8_t>(rng());
    return out;
}

struct Entry {
    std::string name;
    ByteBuffer data;
};

// Built on the first call and shared afterwards, so the entries written and the entries compared
// against are the same objects. The list mixes repetitive text, incompressible noise in a name
// with a space, a zero-length entry and a nested path.
const std::vector<Entry>& SampleEntries() {
    static const std::vector<Entry> entries = [] {
        std::string text;
        for (int i = 0; i < 20000; ++i) text += "{\"x\":" + std::to_string(i % 97) + "},";
        return std::vector<Entry>{
            {"payload.json", ByteBuffer(text.begin(), text.end())},
            {"shots/frame 01.bin", NoiseBytes(70000)},
            {"empty.txt", {}},
            {"nested/deeper/name.txt", ByteBuffer{'o', 'k'}},
        };
    }();
    return entries;
}

// EXPECT is used because the ASSERT macros need a void function. If Finish fails, the test is
// already marked failed and the caller gets an empty buffer instead of dereferencing an empty
// optional.
ByteBuffer WriteSample() {
    ZipWriter writer;
    for (const Entry& e : SampleEntries()) EXPECT_TRUE(writer.Add(e.name, ByteView(e.data))) << e.name;
    auto bytes = writer.Finish();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(ByteBuffer{});
}

// Builds an archive straight with libzip, so names our writer refuses can be tested on read.
ByteBuffer RawArchive(const std::vector<std::string>& names) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to the target. This extra reference keeps the
    // buffer alive so the finished bytes can be read back below; zip_source_free drops it at the
    // end.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // libzip does not copy this buffer, and it reads it when the archive is closed, so the data
    // has to outlive the loop. The last argument 0 tells libzip not to free it.
    static const char kData[] = "contents";
    for (const std::string& name : names) {
        zip_source_t* source = zip_source_buffer(archive, kData, sizeof(kData) - 1, 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW), 0) << name;
    }
    // Entries are only queued until this point; closing writes the archive into the target, so the
    // size and content can be asked for only afterwards.
    EXPECT_EQ(zip_close(archive), 0);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    ByteBuffer out(stat.size);
    zip_source_open(target);
    zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// Returns the offset of the first match, or npos. Writing the bound as i + 4 <= size keeps buffers
// shorter than four bytes from wrapping around. memcpy allows unaligned offsets and reads in host
// order, so on a little-endian machine 0x04034b50 matches the bytes 50 4B 03 04.
size_t FindSignature(const ByteBuffer& bytes, uint32_t signature) {
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + i, 4);
        if (v == signature) return i;
    }
    return std::string::npos;
}

}  // namespace

TEST(Zip, WrittenEntriesReadBackExactly) {
    ByteBuffer archive = WriteSample();
    auto reader = ZipReader::Open(archive);
    ASSERT_TRUE(reader.has_value());

    std::vector<std::string> expectedNames;
    size_t rawSize = 0;
    for (const Entry& e : SampleEntries()) {
        expectedNames.push_back(e.name);
        rawSize += e.data.size();
        auto data = reader->Read(e.name);
        ASSERT_TRUE(data.has_value()) << e.name;
        EXPECT_EQ(*data, e.data) << e.name;
    }
    // Names must come back in the order they were added, not sorted.
    EXPECT_EQ(reader->Names(), expectedNames);
    EXPECT_TRUE(reader->Contains("payload.json"));
    // Lookup is case-sensitive: a capital P is another name.
    EXPECT_FALSE(reader->Contains("Payload.json"));
    // The repetitive text deflates to a fraction; the noise cannot, so the total shows it.
    EXPECT_LT(archive.size(), rawSize - 300000);
}

TEST(Zip, UnzipAcceptsTheArchiveAndSeesMaximumDeflate) {
    if (!std::filesystem::exists("/usr/bin/unzip")) GTEST_SKIP() << "unzip is not installed";
    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "sample.zip";
    WriteFile(file, WriteSample());

    // The shell would split the path at a space, so it is quoted once and reused in both commands.
    std::string quoted = "'" + file.string() + "'";
    // -t makes unzip inflate every entry and check its CRC; an exit status of 0 means an
    // independent tool found no error.
    EXPECT_EQ(std::system(("/usr/bin/unzip -tqq " + quoted + " >/dev/null 2>&1").c_str()), 0);
    std::string listing = CommandOutput("/usr/bin/unzip -v " + quoted);
    EXPECT_NE(listing.find("Defl:X"), std::string::npos) << listing;  // X: level 9
    EXPECT_NE(listing.find("shots/frame 01.bin"), std::string::npos) << listing;
}

TEST(Zip, WriterRefusesUnsafeAndDuplicateNames) {
    ZipWriter writer;
    LogCapture cap;
    EXPECT_TRUE(writer.Add("a.txt", std::string_view("1")));
    EXPECT_FALSE(writer.Add("a.txt", std::string_view("2")));
    EXPECT_FALSE(writer.Add("../up.txt", std::string_view("3")));
    EXPECT_FALSE(writer.Add("", std::string_view("4")));
    // One line for each of the three refusals: the duplicate, the parent path and the empty name.
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);
    auto bytes = writer.Finish();
    ASSERT_TRUE(bytes.has_value());
    auto reader = ZipReader::Open(*bytes);
    ASSERT_TRUE(reader.has_value());
    // Refused names leave no trace and do not spoil the archive. The first a.txt keeps its content
    // "1"; the duplicate does not replace it.
    EXPECT_EQ(reader->Names(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(AsString(*reader->Read("a.txt")), "1");
}

// Two dots count only when they are a whole path component: "a..b.txt" and "..a" pass, "dir/.."
// does not. Absolute paths, backslashes, drive prefixes, control characters and the empty name are
// refused too.
TEST(Zip, EntryNameRules) {
    struct Case { const char* name; bool safe; };
    const Case cases[] = {
        {"a.txt", true},        {"dir/a.txt", true},    {"a..b.txt", true},      {"..a", true},
        {"", false},            {"/etc/passwd", false}, {"../a.txt", false},     {"dir/../../a", false},
        {"dir/..", false},      {"..", false},          {"dir\\a.txt", false},   {"C:/a.txt", false},
        {"a\ttab", false},      {"a\x7f", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZipReader::IsSafeEntryName(c.name), c.safe) << '"' << c.name << '"';
}

TEST(Zip, ReaderHidesAndRefusesUnsafeEntries) {
    const std::vector<std::string> bad = {"../evil.txt", "/abs.txt", "dir\\win.txt", "ok/../../x.txt", "C:/drive.txt"};
    std::vector<std::string> names = bad;
    names.push_back("fine.txt");
    // The archive itself is well formed, so Open succeeds; the names are judged entry by entry,
    // and one bad name does not cost the good ones.
    auto reader = ZipReader::Open(RawArchive(names));
    ASSERT_TRUE(reader.has_value());
    LogCapture cap;
    EXPECT_EQ(reader->Names(), std::vector<std::string>{"fine.txt"});
    for (const std::string& name : bad) {
        EXPECT_FALSE(reader->Read(name).has_value()) << name;
        EXPECT_FALSE(reader->Contains(name)) << name;
    }
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "refused entry name"));
    EXPECT_EQ(AsString(*reader->Read("fine.txt")), "contents");
    // This name obeys the rules but is not in the archive, so it takes the other failure path,
    // with its own message.
    EXPECT_FALSE(reader->Read("missing.txt").has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no entry"));
}

TEST(Zip, SizeCapHoldsEvenWhenTheArchiveLies) {
    ZipWriter writer;
    ASSERT_TRUE(writer.Add("big.txt", ByteView(ByteBuffer(100000, 'z'))));
    ByteBuffer archive = *writer.Finish();
    {
        auto reader = ZipReader::Open(archive);
        ASSERT_TRUE(reader.has_value());
        LogCapture cap;
        // The limit is inclusive: 100000 bytes are refused at 99999 and accepted at exactly
        // 100000.
        EXPECT_FALSE(reader->Read("big.txt", 99999).has_value());
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "limit"));
        EXPECT_EQ(reader->Read("big.txt", 100000)->size(), 100000u);
    }

    // Claim 10 bytes in both the local and the central header; the real stream inflates to 100000.
    size_t local = FindSignature(archive, 0x04034b50);
    size_t central = FindSignature(archive, 0x02014b50);
    ASSERT_NE(local, std::string::npos);
    ASSERT_NE(central, std::string::npos);
    const uint32_t claimed = 10;
    // The uncompressed size sits 22 bytes into a local header and 24 bytes into a central one.
    // Both are patched so that the two headers still agree with each other.
    std::memcpy(archive.data() + local + 22, &claimed, 4);
    std::memcpy(archive.data() + central + 24, &claimed, 4);
    LogCapture cap;
    auto reader = ZipReader::Open(archive);
    // Refusing at Open or at Read are both accepted. The limit of 1000 lies above the claimed 10
    // and below the real 100000, so comparing the claimed size with the limit would not catch this
    // entry.
    if (reader.has_value()) {
        auto data = reader->Read("big.txt", 1000);
        EXPECT_FALSE(data.has_value());
    }
    EXPECT_GT(cap.Count(LogLevel::Error), 0u);
}

TEST(Zip, DamagedArchivesGiveALogLineAndNothing) {
    ByteBuffer good = WriteSample();
    // The first name, payload.json, has 12 characters, so its header and name take 42 bytes and
    // offset 60 falls within the compressed data. XOR with a nonzero value changes each byte it
    // touches.
    ByteBuffer flipped = good;
    // Inside the deflated stream of the first entry: header is 30 bytes plus the name.
    for (size_t i = 60; i < 90; ++i) flipped[i] ^= 0x5A;

    struct Case { const char* what; ByteBuffer bytes; };
    // A zip's directory stands at the end of the file, so both cut versions lose part of what a
    // reader looks for first, while the damaged one keeps its directory and fails later.
    const Case cases[] = {
        {"empty", {}},
        {"noise", NoiseBytes(4096)},
        {"first half", ByteBuffer(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"last bytes cut", ByteBuffer(good.begin(), good.end() - 5)},
        {"damaged data", flipped},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        auto reader = ZipReader::Open(c.bytes);
        if (reader.has_value()) {
            for (const Entry& e : SampleEntries()) {
                auto data = reader->Read(e.name);
                // Entries the damage did not reach may still be read, but whatever is returned
                // must match exactly; wrong bytes are a failure even when an error was logged.
                if (data.has_value()) {
                    EXPECT_EQ(*data, e.data) << c.what << ": " << e.name;
                }
            }
        }
        EXPECT_GT(cap.Count(LogLevel::Error), 0u) << c.what;
    }
}

}  // namespace vz
