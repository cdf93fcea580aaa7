/*
 * Checks that a secret given to CredentialStore comes back unchanged, is not readable in the
 * preference file, and reads as empty once its data or key is damaged. The fixture opens one
 * PreferenceStore in a temporary folder and names a key file beside it. Each test builds its
 * stores on that pair, so a second store stands for a later run. Results are checked through
 * GetSecret, in the text held by the preferences, and in the raw bytes on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

// Distinctive enough that finding it in raw bytes or in a log line means it was written there in
// the clear.
constexpr const char* kSecret = "tok-4f9a1c77e2-SECRET";

class CredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(prefs.Open(file)); }

    // Every byte SQLite keeps for the store: the file and its journal side files.
    std::string RawBytesOnDisk() const {
        std::string all;
        // The side files count too, since SQLite can hold recent changes there before they reach
        // the main file. Those that don't exist are skipped.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (auto bytes = FileSystem::ReadFile(file.string() + suffix)) all += *bytes;
        return all;
    }

    // Must stay first: the two paths below are built from it, and members are destroyed in reverse
    // order, so the database goes before its folder.
    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "prefs.db";
    std::filesystem::path keyFile = dir.path() / "credentials.key";
    PreferenceStore prefs;
};

TEST_F(CredentialStoreTest, SecretsRoundTripEncryptedUnderAPrivateRandomKey) {
    mode_t old = ::umask(0);  // the key file must be private by itself, not by the umask
    CredentialStore store(prefs, keyFile);
    ASSERT_TRUE(store.SetSecret("TwitterAccessToken", kSecret));
    ::umask(old);
    // Without this the search of the disk could pass just because nothing had been written yet.
    ASSERT_TRUE(prefs.Save());

    const std::string stored = prefs.GetString("TwitterAccessToken");
    EXPECT_TRUE(CredentialStore::IsProtected(stored)) << stored;
    EXPECT_EQ(stored.find(kSecret), std::string::npos);
    EXPECT_EQ(store.GetSecret("TwitterAccessToken"), kSecret);
    EXPECT_EQ(RawBytesOnDisk().find(kSecret), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // A fresh instance (a later run) reads the same key back; a second value gets its own nonce.
    CredentialStore later(prefs, keyFile);
    EXPECT_EQ(later.GetSecret("TwitterAccessToken"), kSecret);
    ASSERT_TRUE(later.SetSecret("RedditAccessToken", kSecret));
    EXPECT_NE(prefs.GetString("RedditAccessToken"), stored);
    // The older store can read what the later one wrote, because they share both the preferences
    // and the key file.
    EXPECT_EQ(store.GetSecret("RedditAccessToken"), kSecret);

    // Signed out: the empty text, stored as such.
    ASSERT_TRUE(store.SetSecret("TwitterAccessToken", ""));
    EXPECT_EQ(prefs.GetString("TwitterAccessToken"), "");
    EXPECT_EQ(store.GetSecret("TwitterAccessToken"), "");
    EXPECT_EQ(store.GetSecret("NeverStored"), "");
}

TEST_F(CredentialStoreTest, ClearLegacyValueIsReadThenStoredProtectedAndFlushed) {
    prefs.SetString("RedditRefreshToken", kSecret);
    ASSERT_TRUE(prefs.Save());
    ASSERT_NE(RawBytesOnDisk().find(kSecret), std::string::npos) << "the fixture really has it in the clear";

    CredentialStore store(prefs, keyFile);
    // This read also does the conversion: it returns the clear text and puts a protected copy in
    // its place.
    EXPECT_EQ(store.GetSecret("RedditRefreshToken"), kSecret);
    EXPECT_TRUE(CredentialStore::IsProtected(prefs.GetString("RedditRefreshToken")));
    EXPECT_FALSE(prefs.HasUnsavedChanges()) << "the protected copy replaces the clear one on disk at once";
    EXPECT_EQ(store.GetSecret("RedditRefreshToken"), kSecret);

    // Closed before the search, because an earlier copy of the clear text may stay in SQLite's
    // side files while the database is open.
    prefs.Close();
    EXPECT_EQ(RawBytesOnDisk().find(kSecret), std::string::npos);
}

// Whatever goes wrong, a secret reads as empty (signed out) and never shows up in the log.
TEST_F(CredentialStoreTest, DamagedMovedOrKeylessSecretsReadAsEmpty) {
    struct Case {
        const char* what;
        void (*damage)(PreferenceStore& prefs, const std::filesystem::path& keyFile);
    };
    // In the first case the copied text is intact and made with the right key, so it must be
    // refused because it was stored for another name.
    const std::vector<Case> cases = {
        {"copied under another key",
         [](PreferenceStore& p, const std::filesystem::path&) { p.SetString("Probe", p.GetString("Other")); }},
        {"one character changed",
         [](PreferenceStore& p, const std::filesystem::path&) {
             std::string v = p.GetString("Probe");
             // Swaps one character for another that is valid in Base64, 'A' becoming 'B' and
             // anything else 'A'. The text always changes and still decodes, so the decrypting
             // step has to notice it.
             v[v.size() / 2] = v[v.size() / 2] == 'A' ? 'B' : 'A';
             p.SetString("Probe", v);
         }},
        {"cut short", [](PreferenceStore& p, const std::filesystem::path&) { p.SetString("Probe", "vzsec1:AAAA"); }},
        {"not Base64", [](PreferenceStore& p, const std::filesystem::path&) { p.SetString("Probe", "vzsec1:%%%"); }},
        {"key file gone", [](PreferenceStore&, const std::filesystem::path& k) { FileSystem::Delete(k); }},
        {"key file damaged",
         [](PreferenceStore&, const std::filesystem::path& k) { testing::WriteFile(k, "short"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the key that an earlier case may have damaged, so each case begins with a new
        // one.
        FileSystem::Delete(keyFile);
        {
            // The writer is gone before the damage is done, and a separate reader has to work from
            // what is left on disk.
            CredentialStore writer(prefs, keyFile);
            ASSERT_TRUE(writer.SetSecret("Probe", kSecret));
            ASSERT_TRUE(writer.SetSecret("Other", "another-token"));
        }
        c.damage(prefs, keyFile);
        // Started before the reader is built, so that lines logged while it loads a damaged key
        // are searched too.
        LogCapture log;
        CredentialStore reader(prefs, keyFile);
        EXPECT_EQ(reader.GetSecret("Probe"), "");
        for (const LogLine& line : log.lines()) EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
        // The store stays usable: a new sign-in is kept and read back.
        ASSERT_TRUE(reader.SetSecret("Probe", kSecret));
        EXPECT_EQ(reader.GetSecret("Probe"), kSecret);
    }
}

}  // namespace
}  // namespace vz
