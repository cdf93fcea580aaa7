#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/text/Localization.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

using vz::testing::WriteFile;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir.path() / "English.json", R"({"Menu/Play": "Play", "Menu/Quit": "Quit", "Only/English": "Hello"})");
        WriteFile(dir.path() / "German.json", R"({"Menu/Play": "Spielen", "Menu/Quit": "Beenden", "Count": 3})");
        WriteFile(dir.path() / "Broken.json", R"({"Menu/Play": "Jouer")");
        WriteFile(dir.path() / "List.json", R"(["Menu/Play"])");
        WriteFile(dir.path() / "notes.txt", "not a language");
    }

    testing::TempDir dir;
    Localization loc;
};

TEST_F(LocalizationTest, LoadsOneLanguagePerGoodFileAndReportsTheBadOnes) {
    LogCapture capture;
    EXPECT_EQ(loc.LoadFolder(dir.path()), 2);
    EXPECT_EQ(loc.GetLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Broken.json is malformed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "List.json is malformed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "German.json: 1 entries are not text"));
    EXPECT_EQ(loc.GetCurrentLanguage(), "English");

    EXPECT_EQ(Localization().LoadFolder(dir.path() / "missing"), 0);
}

// What a file holds decides what is read, as a parsed document would: the last value of a repeated
// term holds, values that are not text (nested ones too) are left out and counted, and a file that is
// not one well-formed object gives no language at all.
TEST(LocalizationFileTest, TermsFilesReadLikeTheDocumentTheyHold) {
    struct Case {
        const char* text;
        bool loaded;
        const char* play;  // the text of "Play", or null when the term is missing
        const char* notText;  // the warning's count, or null for no warning
    };
    const std::vector<Case> cases = {
        {R"({"Play": "Spielen"})", true, "Spielen", nullptr},
        {R"({})", true, nullptr, nullptr},
        {R"({"Play": "A", "Play": "B"})", true, "B", nullptr},
        {R"({"Play": "A", "Play": 3})", true, nullptr, "1 entries"},
        {R"({"Play": 3, "Play": "B"})", true, "B", nullptr},
        {R"({"Play": {"Play": "inner", "x": [1, {"y": "z"}]}, "Quit": "Q"})", true, nullptr, "1 entries"},
        {R"({"a": null, "b": true, "c": [], "d": 1.5, "Play": "P"})", true, "P", "4 entries"},
        {R"({"Play": "P"} {"Quit": "Q"})", false, nullptr, nullptr},
        {R"({"Play": "P")", false, nullptr, nullptr},
        {R"("Play")", false, nullptr, nullptr},
        {R"([{"Play": "P"}])", false, nullptr, nullptr},
        {"", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::TempDir dir;
        WriteFile(dir.path() / "German.json", c.text);
        Localization loc;
        LogCapture capture;
        ASSERT_EQ(loc.LoadLanguageFile(dir.path() / "German.json"), c.loaded);
        EXPECT_EQ(loc.HasLanguage("German"), c.loaded);
        EXPECT_EQ(capture.Contains(LogLevel::Error, "German.json is malformed"), !c.loaded);
        if (c.notText) {
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string("German.json: ") + c.notText + " are not text"));
        } else {
            EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
        }
        if (!c.loaded) continue;
        ASSERT_TRUE(loc.SetCurrentLanguage("German"));
        EXPECT_EQ(loc.HasTerm("Play"), c.play != nullptr);
        if (c.play) {
            EXPECT_EQ(loc.GetTerm("Play"), c.play);
        }
    }
}

TEST_F(LocalizationTest, TermsFallBackToEnglishThenToTheirOwnName) {
    loc.LoadFolder(dir.path());
    ASSERT_TRUE(loc.SetCurrentLanguage("German"));
    struct Case {
        std::string term;
        std::string text;
        bool known;
    };
    const std::vector<Case> cases = {
        {"Menu/Play", "Spielen", true},
        {"Only/English", "Hello", true},
        {"Count", "Count", false},
        {"Nowhere/At/All", "Nowhere/At/All", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(loc.GetTerm(c.term), c.text);
        EXPECT_EQ(loc.HasTerm(c.term), c.known);
    }
    ASSERT_TRUE(loc.SetCurrentLanguage("English"));
    EXPECT_EQ(loc.GetTerm("Menu/Play"), "Play");
}

TEST_F(LocalizationTest, ChangeListenersRunOnlyOnARealChange) {
    loc.LoadFolder(dir.path());
    std::vector<std::string> calls;
    const int id = loc.AddChangeListener([&](const std::string& language) {
        calls.push_back(language + ":" + loc.GetTerm("Menu/Quit"));
    });

    EXPECT_TRUE(loc.SetCurrentLanguage("English")) << "already current";
    {
        LogCapture capture;
        EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
        EXPECT_FALSE(loc.SetCurrentLanguage("german")) << "names are exact";
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Unknown language Klingon"));
    }
    EXPECT_EQ(loc.GetCurrentLanguage(), "English");
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(loc.SetCurrentLanguage("German"));
    EXPECT_TRUE(loc.SetCurrentLanguage("English"));
    EXPECT_EQ(calls, (std::vector<std::string>{"German:Beenden", "English:Quit"}));

    loc.RemoveChangeListener(id);
    loc.RemoveChangeListener(12345);
    loc.SetCurrentLanguage("German");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LocalizationTest, ListenersMayAddAndRemoveListenersWhileBeingCalled) {
    loc.SetLanguageTerms("English", {{"a", "A"}});
    loc.SetLanguageTerms("French", {{"a", "Ah"}});
    std::vector<std::string> calls;
    int second = 0;
    loc.AddChangeListener([&](const std::string&) {
        calls.push_back("first");
        loc.RemoveChangeListener(second);
        loc.AddChangeListener([&](const std::string&) { calls.push_back("added"); });
    });
    second = loc.AddChangeListener([&](const std::string&) { calls.push_back("second"); });

    loc.SetCurrentLanguage("French");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    loc.SetCurrentLanguage("English");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(LocalizationDataTest, ShippedEnglishTermsLoadAsText) {
    Localization loc;
    LogCapture capture;
    ASSERT_GE(loc.LoadFolder(std::filesystem::path(VZ_SOURCE_DIR) / "data" / "terms"), 1);
    EXPECT_TRUE(loc.HasLanguage("English"));
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(loc.GetTerm("Cancel"), "Cancel");
}

}  // namespace
}  // namespace vz
