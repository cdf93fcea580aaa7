/*
 * Checks the term lookup of ScriptLocalization from three sides: its table of keys and properties
 * against the key list in the source tree, its rules for sources and right-to-left text against
 * small in-memory maps, and the folder loading against temporary and shipped JSON files. The term
 * source and the right-to-left switch are static state shared by the whole test program, so the
 * fixture resets them around the tests. The list and the shipped terms are read below
 * VZ_SOURCE_DIR, so the source tree must be there at run time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/text/Localization.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "ui/ScriptLocalization.h"
#include "ui/TermFiles.h"

namespace vz::game {
namespace {

// The naming rule, written out once more so a generator fault shows.
std::string PropertyFor(std::string_view key) {
    // Works byte by byte and keeps the length: "Draw & Build" gives "Draw___Build", with one
    // underscore each for the space, the ampersand and the second space. The ranges are spelled
    // out in ASCII, so the locale has no say in what counts as a letter.
    std::string name(key);
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) c = '_';
    return name;
}

class ScriptLocalizationTest : public ::testing::Test {
protected:
    // An empty function stands for no source. Without this a source left by an earlier test could
    // answer the lookups here.
    void SetUp() override { ScriptLocalization::SetTermSource({}); }
    void TearDown() override {
        ScriptLocalization::SetTermSource({});
        ScriptLocalization::SetRightToLeft(false);
    }
    // A source that holds exactly the given texts.
    static ScriptLocalization::TermSource Holding(std::map<std::string, std::string, std::less<>> texts) {
        // The lambda owns the map, so the source stays valid after the caller's texts are gone.
        // std::less<> lets find take the string_view without building a string.
        return [texts = std::move(texts)](std::string_view term) -> std::optional<std::string> {
            auto it = texts.find(term);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST_F(ScriptLocalizationTest, OnePropertyPerKeyOfTheListAndOneKeyPerProperty) {
    std::ifstream in(std::filesystem::path(VZ_SOURCE_DIR) / "tools" / "term_keys.txt");
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) listed.push_back(line);
    const auto terms = ScriptLocalization::Terms();
    ASSERT_EQ(terms.size(), 405u);
    // Asserted, not expected, because the loop below reads listed with the index of terms.
    ASSERT_EQ(listed.size(), terms.size()) << "the key list changed: run tools/gen_terms.py";
    std::set<std::string_view> properties, keys;
    for (size_t i = 0; i < terms.size(); ++i) {
        EXPECT_EQ(terms[i].key, listed[i]);
        EXPECT_EQ(terms[i].property, PropertyFor(terms[i].key));
        // Two keys that differ only in punctuation, such as "a-b" and "a b", would both become
        // a_b; the second insert then returns false.
        EXPECT_TRUE(properties.insert(terms[i].property).second) << terms[i].property;
        EXPECT_TRUE(keys.insert(terms[i].key).second) << terms[i].key;
    }
}

TEST_F(ScriptLocalizationTest, EveryPropertyIsGetWithItsOwnKey) {
    // Echoes the term it is asked for, so a getter wired to a wrong key shows that key in the
    // failure.
    ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
        return "<" + std::string(term) + ">";
    });
    for (const auto& term : ScriptLocalization::Terms())
        EXPECT_EQ(term.get(), "<" + std::string(term.key) + ">") << term.property;
    // Spot checks on names with runs of replaced characters: the space and the bracket in "Seconds
    // (time)" give two underscores and the closing bracket a third, and both spaces of "Simulate
    // Submit" survive in its key.
    const std::vector<std::pair<std::string, std::string>> named = {
        {ScriptLocalization::Draw___Build(), "<Draw & Build>"},
        {ScriptLocalization::Out_of_money_(), "<Out of money!>"},
        {ScriptLocalization::Seconds__time_(), "<Seconds (time)>"},
        {ScriptLocalization::Tuk_Tuk(), "<Tuk-Tuk>"},
        {ScriptLocalization::T_01(), "<T-01>"},
        {ScriptLocalization::Simulate__Submit(), "<Simulate  Submit>"},
    };
    for (const auto& [got, want] : named) EXPECT_EQ(got, want);
}

TEST_F(ScriptLocalizationTest, MissingTermsReadEmptyWithoutALogLine) {
    LogCapture capture;
    EXPECT_EQ(ScriptLocalization::Get("Road"), "") << "no source at all";
    ScriptLocalization::SetTermSource(Holding({{"Road", "Straße"}}));
    EXPECT_EQ(ScriptLocalization::Get("Road"), "Straße");
    EXPECT_EQ(ScriptLocalization::Get("Not a term"), "");
    EXPECT_EQ(ScriptLocalization::Get(""), "");
    EXPECT_EQ(ScriptLocalization::Wood(), "");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ScriptLocalizationTest, SourcesAreAskedInRegistrationOrder) {
    const int first = ScriptLocalization::AddTermSource(Holding({{"Road", "first"}}));
    ScriptLocalization::AddTermSource(Holding({{"Road", "second"}, {"Wood", "second wood"}}));
    // An empty function gets 0 instead of a usable id, and the lookups below go on as if it had
    // not been added.
    EXPECT_EQ(ScriptLocalization::AddTermSource({}), 0);
    EXPECT_EQ(ScriptLocalization::Road(), "first");
    EXPECT_EQ(ScriptLocalization::Wood(), "second wood") << "a later source fills what the first lacks";
    ScriptLocalization::RemoveTermSource(first);
    EXPECT_EQ(ScriptLocalization::Road(), "second");
}

TEST_F(ScriptLocalizationTest, RightToLeftRearrangesOnlyWhenSwitchedOnAndAsked) {
    ScriptLocalization::SetTermSource(Holding({{"k", "abc def"}, {"ru", "Дом"}, {"two", "ab\ncd"}}));
    EXPECT_FALSE(ScriptLocalization::IsRightToLeft());
    struct Case {
        bool switchedOn;
        const char* term;
        bool fix;
        int maxLine;
        std::string want;
    };
    // Wrapping cuts the text in reading order and then reverses each line by itself. With width 3,
    // "abc def" is cut into "abc", " de" and "f", which become "cba", "ed " and "f"; the space
    // counts as a character. A negative width acts like 0.
    const Case cases[] = {
        {false, "k", true, 0, "abc def"},   // off by default
        {true, "k", false, 0, "abc def"},   // the properties' form
        {true, "k", true, 0, "fed cba"},    // 0: no wrap
        {true, "k", true, 3, "cba\ned \nf"},
        {true, "k", true, -2, "fed cba"},
        {true, "ru", true, 0, "моД"},       // code points, not bytes
        {true, "two", true, 0, "ba\ndc"},   // breaks stay
        {true, "missing", true, 0, ""},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so no row of the table depends on the one before it.
        ScriptLocalization::SetRightToLeft(c.switchedOn);
        EXPECT_EQ(ScriptLocalization::Get(c.term, c.fix, c.maxLine), c.want) << c.term << " " << c.maxLine;
    }
    ScriptLocalization::SetRightToLeft(true);
    EXPECT_EQ(ScriptLocalization::Get("k", true), "fed cba");
    EXPECT_EQ(ScriptLocalization::Get("k"), "abc def");
}

TEST_F(ScriptLocalizationTest, TermFolderFillsFromEnglishAndFollowsTheLanguage) {
    testing::TempDir dir;
    // English is the measure: French lacks Steel, German lacks Wood and Steel, and the Chinese
    // file lacks nothing and so gets no warning. The Italian text breaks off, which leaves four
    // languages out of five files.
    testing::WriteFile(dir.path() / "English.json", R"({"Road": "Road", "Wood": "Wood", "Steel": "Steel"})");
    testing::WriteFile(dir.path() / "French.json", R"({"Road": "Route", "Wood": "Bois"})");
    testing::WriteFile(dir.path() / "German.json", R"({"Road": "Straße"})");
    testing::WriteFile(dir.path() / "ChineseSimplified.json", R"({"Road": "道路", "Wood": "木材", "Steel": "钢"})");
    testing::WriteFile(dir.path() / "Italian.json", R"({"Road": "Strada",)");
    Localization loc;
    LogCapture capture;
    // Load also connects loc to ScriptLocalization; the property lookups below read from it with
    // no SetTermSource call in between.
    EXPECT_EQ(TermFiles::Load(loc, dir.path()), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Italian.json is malformed"));
    EXPECT_FALSE(loc.HasLanguage("Italian"));
    std::vector<std::string> fills;
    for (const auto& line : capture.lines())
        if (line.level == LogLevel::Warning) fills.push_back(line.text);
    ASSERT_EQ(fills.size(), 2u) << "one warning per language that lacks terms";
    EXPECT_NE(fills[0].find("French: 1 missing"), std::string::npos) << fills[0];
    EXPECT_NE(fills[0].find("\"Steel\""), std::string::npos);
    EXPECT_NE(fills[1].find("German: 2 missing"), std::string::npos) << fills[1];
    EXPECT_NE(fills[1].find("\"Steel\""), std::string::npos);

    EXPECT_EQ(ScriptLocalization::Road(), "Road");
    ASSERT_TRUE(loc.SetCurrentLanguage("French"));
    EXPECT_EQ(ScriptLocalization::Road(), "Route") << "a language switch changes the next lookup";
    EXPECT_EQ(ScriptLocalization::Steel(), "Steel") << "filled from English at load";
    ASSERT_TRUE(loc.SetCurrentLanguage("Chinese"));
    EXPECT_EQ(ScriptLocalization::Wood(), "木材") << "a second name of the simplified file";
    // No file holds this term, English included, so there is nothing to fill it from.
    EXPECT_EQ(ScriptLocalization::Rope(), "");
    // loc ends with this body, before TearDown runs, so the source is dropped while loc still
    // lives.
    ScriptLocalization::SetTermSource({});
}

TEST_F(ScriptLocalizationTest, ShippedTermsCoverTheListInEnglishAndLoadCleanly) {
    Localization loc;
    LogCapture capture;
    const std::filesystem::path folder = std::filesystem::path(VZ_SOURCE_DIR) / "data" / "terms";
    ASSERT_EQ(loc.LoadFolder(folder), 11);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    for (const char* language : {"English", "French", "Italian", "German", "Spanish", "Portuguese", "Russian", "Japanese",
                                 "Korean", "ChineseSimplified", "ChineseTraditional"})
        EXPECT_TRUE(loc.HasLanguage(language)) << language;
    ASSERT_TRUE(loc.SetCurrentLanguage("English"));
    for (const auto& term : ScriptLocalization::Terms()) {
        // A null pointer means the term is absent. English may have no gaps, since the loader
        // fills the other languages from it.
        const std::string* text = loc.FindCurrentTerm(term.key);
        EXPECT_TRUE(text && !text->empty()) << term.key;
    }
    // Translations hold only terms of the list (or the auto-draw button's), so a typo in a key shows.
    std::set<std::string, std::less<>> known;
    for (const auto& term : ScriptLocalization::Terms()) known.emplace(term.key);
    known.emplace("Autodraw");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        // With exceptions switched off a malformed file gives a discarded value, which is no
        // object, so the assertion below names the file.
        const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(root.is_object()) << entry.path();
        for (const auto& [key, value] : root.items()) {
            EXPECT_TRUE(known.count(key)) << entry.path().filename() << ": " << key;
            // is_string has to come first, because get<std::string> throws on a value of another
            // type.
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << entry.path().filename() << ": " << key;
        }
    }
}

}  // namespace
}  // namespace vz::game
