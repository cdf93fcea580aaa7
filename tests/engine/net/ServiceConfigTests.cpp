/*
 * Exercises ServiceConfig::Load with a defaults file and an optional player file laid over it,
 * then reads the merged result through Get and Has. The fixture writes a fresh defaults file into
 * a temporary directory before each test, and a test that needs a player file writes it beside
 * that one. The result of Load follows the defaults file: it is expected to stay true when the
 * player file is missing or unusable. Log output is checked too, so a LogCapture has to exist
 * before the Load it watches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/net/ServiceConfig.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

using vz::testing::WriteFile;

class ServiceConfigTest : public ::testing::Test {
protected:
    // apiKey starts out empty so that a test can tell a player value taken over from one refused.
    void SetUp() override { WriteFile(defaults(), R"({"baseUrl": "http://base", "apiKey": "", "other": "keep"})"); }
    std::filesystem::path defaults() const { return dir.path() / "defaults.json"; }
    std::filesystem::path user() const { return dir.path() / "config.json"; }

    testing::TempDir dir;
    ServiceConfig config;
};

TEST_F(ServiceConfigTest, ShippedDefaultsNameEveryServiceWithEmptyValues) {
    ASSERT_TRUE(config.Load(std::filesystem::path(VZ_SOURCE_DIR) / "data" / "config.json", {}));
    for (const char* key : {"audienceServiceUrl", "galleryServiceUrl", "statisticsServiceUrl", "socialServiceUrl",
                            "feedbackServiceUrl", "twitterApiUrl", "imageHostApiUrl", "gifHostApiUrl",
                            "twitterConsumerKey", "twitterConsumerSecret", "imageHostClientId", "gifHostApiKey"}) {
        // Get returns "" for an absent key as well, so Has is needed to tell an empty value from a
        // missing one.
        EXPECT_TRUE(config.Has(key)) << key;
        EXPECT_EQ(config.Get(key), "") << key;
    }
}

TEST_F(ServiceConfigTest, PlayerFileOverridesKeyByKey) {
    WriteFile(user(), R"({"apiKey": "k-123", "baseUrl": "", "extra": "x", "apiKey": "k-456"})");
    LogCapture capture;
    ASSERT_TRUE(config.Load(defaults(), user()));
    EXPECT_EQ(config.Get("baseUrl"), "") << "an empty override still wins";
    EXPECT_EQ(config.Get("apiKey"), "k-456") << "the last duplicate wins";
    EXPECT_EQ(config.Get("other"), "keep");
    EXPECT_EQ(config.Get("extra"), "x");
    EXPECT_EQ(config.Get("absent"), "");
    EXPECT_FALSE(config.Has("absent"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ServiceConfigTest, MissingFiles) {
    LogCapture capture;
    EXPECT_TRUE(config.Load(defaults(), dir.path() / "nope.json"));
    EXPECT_EQ(config.Get("other"), "keep");
    EXPECT_TRUE(capture.lines().empty()) << "no player file is the normal case";

    // Reuses the object that already holds "keep", so the failed load also shows that old values
    // are dropped.
    EXPECT_FALSE(config.Load(dir.path() / "nope.json", {}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not found"));
    EXPECT_EQ(config.Get("other"), "") << "loading starts afresh";
}

TEST_F(ServiceConfigTest, BadPlayerFilesAreReportedAndIgnoredWithoutQuotingThem) {
    const std::string secret = "hunter2secret";
    struct Case {
        std::string name;
        std::string text;
        std::string logged;
    };
    // The binary text passes its length of 4 because it contains a NUL, which would otherwise end
    // the string after two bytes. The last text is well-formed JSON, so its size of more than 2
    // MiB has to be what rejects it.
    const std::vector<Case> cases = {
        {"cut off", R"({"apiKey": ")" + secret, "malformed"},
         {"trailing text", R"({"apiKey": ")" + secret + R"("} x)", "malformed"},
         {"not an object", R"([")" + secret + R"("])", "malformed"},
         {"empty", "", "malformed"},
         {"binary", std::string("\xFF\xFE\0{", 4) + secret, "malformed"},
         {"too large", R"({"apiKey": ")" + std::string(2 * 1024 * 1024, 'a') + secret + R"("})", "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(user(), c.text);
        LogCapture capture;
        EXPECT_TRUE(config.Load(defaults(), user()));
        // Empty is the default's value: nothing may be applied from a rejected file, even where a
        // complete object comes before the trailing text.
        EXPECT_EQ(config.Get("apiKey"), "");
        EXPECT_EQ(config.Get("baseUrl"), "http://base");
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
        for (const LogLine& line : capture.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST_F(ServiceConfigTest, NonTextSettingsAreSkippedAndTheRestKept) {
    // A number, a null and an object make up the 3 in the warning. The object's key carries the
    // marker text, so the names of skipped settings must stay out of the log as well as their
    // values.
    WriteFile(user(), R"({"apiKey": 5, "baseUrl": null, "hunter2secret": {"a": 1}, "other": "new"})");
    LogCapture capture;
    EXPECT_TRUE(config.Load(defaults(), user()));
    EXPECT_EQ(config.Get("apiKey"), "");
    EXPECT_EQ(config.Get("baseUrl"), "http://base");
    EXPECT_EQ(config.Get("other"), "new");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "3 settings are not text"));
    for (const LogLine& line : capture.lines()) EXPECT_EQ(line.text.find("hunter2"), std::string::npos);
}

}  // namespace
}  // namespace vz
