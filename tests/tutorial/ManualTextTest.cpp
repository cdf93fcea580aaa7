/*
 * Pins down how the manual's tagged text becomes chapters, index labels and page elements, and how
 * links and pictures are shown. SplitChapters cuts the text first; each chapter then goes to
 * ParseChapter for its elements and to ChapterLabel for its index entry. Tables cover well-formed
 * and broken input, a random test feeds in damaged mixtures of the English manual, and the last
 * test checks that manual itself, read from the source folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "tutorial/ManualText.h"

namespace vz::game {
namespace {

using K = ManualElement::Kind;

// A paragraph can carry its own picture, which stays empty by default; url is left empty for this
// kind.
ManualElement Para(std::string header, std::string body, std::string picture = {}) {
    ManualElement e;
    e.kind = K::Paragraph;
    e.header = std::move(header);
    e.body = std::move(body);
    e.picture = std::move(picture);
    return e;
}
ManualElement Pic(std::string picture) {
    ManualElement e;
    e.kind = K::Picture;
    e.picture = std::move(picture);
    return e;
}
ManualElement Link(std::string url) {
    ManualElement e;
    e.kind = K::Link;
    e.url = std::move(url);
    return e;
}

// Turns a list into one string, so a single comparison covers kind, order and all four fields, and
// a failure prints readable text. Para("H", "Body", "Manual/a") becomes "P[H|Body|Manual/a|]".
std::string Describe(const std::vector<ManualElement>& elements) {
    std::string s;
    for (const ManualElement& e : elements) {
        const char* kind = e.kind == K::Paragraph ? "P" : e.kind == K::Picture ? "I" : "L";
        s += std::string(kind) + "[" + e.header + "|" + e.body + "|" + e.picture + "|" + e.url + "]";
    }
    return s;
}

TEST(ManualTextTest, ChaptersAreThePairsInOrderAndTextOutsideIsIgnored) {
    // An opening tag pairs with the next closing tag, so a second opening tag in between stays in
    // the chapter as text. An empty pair still counts and gives one empty chapter, while an
    // unclosed one gives none.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"intro<chapter>A</chapter> between <chapter>B</chapter>tail", {"A", "B"}},
        {"<chapter></chapter>", {""}},
        {"no chapters at all", {}},
        {"", {}},
        {"<chapter>A</chapter><chapter>unclosed", {"A"}},
        {"</chapter><chapter>A</chapter>", {"A"}},  // a stray closing tag before the opening one
        {"<chapter>A<chapter>B</chapter>", {"A<chapter>B"}},
    };
    for (const auto& [text, chapters] : cases) EXPECT_EQ(ManualText::SplitChapters(text), chapters) << text;
}

// The index counts from 0 and the fallback label from 1, so index 8 gives "9". A title inside a
// paragraph counts as well, but an unclosed one does not, so index 2 falls back to "3".
TEST(ManualTextTest, IndexLabelIsTheFirstTitlePairOfTheChapterElseItsNumber) {
    EXPECT_EQ(ManualText::ChapterLabel("<title>Budget</title><p>x</p>", 0), "Budget");
    EXPECT_EQ(ManualText::ChapterLabel("<p><title>From the paragraph</title>x</p>", 4), "From the paragraph");
    EXPECT_EQ(ManualText::ChapterLabel("<p>no title</p>", 0), "1");
    EXPECT_EQ(ManualText::ChapterLabel("<p>no title</p>", 8), "9");
    EXPECT_EQ(ManualText::ChapterLabel("<title>unclosed", 2), "3");
}

TEST(ManualTextTest, ChapterElementsInTextOrder) {
    struct Case {
        std::string chapter;
        std::vector<ManualElement> elements;
    };
    // A title outside a paragraph gives no element. Line breaks are dropped only at the start of
    // the body, and a leading CR matters: "\n\nBody" keeps one LF, "\r\n\nBody" keeps none. An
    // unclosed picture inside a closed paragraph stays as text, whereas an unclosed one at the top
    // level ends the walk, even with a whole paragraph after it.
    const std::vector<Case> cases = {
        {"<title>Hidden</title><p><title>Head</title>Body</p>", {Para("Head", "Body")}},
        {"<p>One</p> shown nowhere <p>Two</p>", {Para("", "One"), Para("", "Two")}},
        {"<img>bridge1.png</img><img>bridge1</img>", {Pic("Manual/bridge1"), Pic("Manual/bridge1")}},
        {"<p><img>deck.png</img>Text</p>", {Para("", "Text", "Manual/deck")}},
        {"<p><title>H</title><img>a</img>\r\nBody</p>", {Para("H", "Body", "Manual/a")}},
        {"<p><img>a</img>\n\nBody</p>", {Para("", "\nBody", "Manual/a")}},  // one LF only
        {"<p><img>a</img>\r\n\nBody</p>", {Para("", "Body", "Manual/a")}},
        {"<p>\rBody</p>", {Para("", "Body")}},  // a lone CR goes alone
        {"<p>Body\n</p>", {Para("", "Body\n")}},
        {"<p>before<title>H</title>after</p>", {Para("H", "after")}},  // text before the heading dropped
        {"<url>mailto:team@example.com</url><url>https://example.com</url>",
         {Link("mailto:team@example.com"), Link("https://example.com")}},
        {"<p>a</p><img>b</img><url>c</url><p>d</p>", {Para("", "a"), Pic("Manual/b"), Link("c"), Para("", "d")}},
        // Misordered and unclosed tags end the walk, keeping what came before.
        {"<p>a</p></p><p>b", {Para("", "a")}},
        {"</url><url>x</url>", {Link("x")}},
        {"</img><img>x</img>", {Pic("Manual/x")}},
        {"<img>x<p>a</p>", {}},
        {"<p>a</p><url>never closed", {Para("", "a")}},
        {"<p><img>never closed</p>", {Para("", "<img>never closed")}},
        {"plain text only", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ManualText::ParseChapter(c.chapter)), Describe(c.elements)) << c.chapter;
}

TEST(ManualTextTest, PictureNamesLinkTextsAndPictureHeights) {
    EXPECT_EQ(ManualText::PictureResource("bridge1.png"), "Manual/bridge1");
    // A repeated ending goes completely, not just the last one.
    EXPECT_EQ(ManualText::PictureResource("a.png.png"), "Manual/a");
    EXPECT_EQ(ManualText::LinkDisplay("mailto:team@example.com"), "team@example.com");
    // The "mailto:" part is removed wherever it stands, not only at the front.
    EXPECT_EQ(ManualText::LinkDisplay("https://example.com/mailto:x"), "https://example.com/x");

    struct Case {
        float w, h, maxWidth, height;
    };
    // A picture wider than the area keeps its proportions, with height h * maxWidth / w: 600 *
    // 1000 / 2000 = 300, and 30 * 1000 / 3000 = 10.
    const std::vector<Case> cases = {
        {2000, 600, 1000, 300},  // half the width, half the height
        {100, 30, 1000, 64},     // small pictures get at least 64
        {1000, 500, 1000, 500},  // exactly as wide as the area: its own height
        {400, 300, 1000, 300},
        {3000, 30, 1000, 10},    // scaled down below 64: the minimum is only for pictures that fit
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ManualText::PreferredImageHeight(c.w, c.h, c.maxWidth), c.height) << c.w << "x" << c.h;
}

// Pieces of the English manual cut at tag boundaries, shuffled, repeated and cut again: whatever the
// mix, splitting and walking end without an exception and never give more than the text holds.
TEST(ManualTextTest, ShuffledTagsOfTheEnglishManualAlwaysEnd) {
    auto text = FileSystem::ReadFile(std::string(VZ_SOURCE_DIR) + "/data/Manual/guide-English.txt");
    ASSERT_TRUE(text);
    std::vector<std::string> pieces;
    for (size_t pos = 0; pos < text->size();) {
        // The search starts one past pos, so the '<' that opens the current piece is not found
        // again and each round moves on. "<p>a</p>" is cut into "<p>a" and "</p>".
        size_t next = text->find('<', pos + 1);
        if (next == std::string::npos) next = text->size();
        pieces.push_back(text->substr(pos, next - pos));
        pos = next;
    }
    // Also guards the pick below, whose upper bound pieces.size() - 1 would wrap around for an
    // empty list.
    ASSERT_GT(pieces.size(), 100u);
    // The fixed seed gives the same random numbers on each run, so a failing mixture can be
    // produced again.
    std::mt19937 rng(20240611u);
    for (int round = 0; round < 5000; ++round) {
        std::uniform_int_distribution<size_t> count(1, 60);
        std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
        std::string mixed;
        for (size_t i = count(rng); i > 0; --i) {
            std::string piece = pieces[pick(rng)];
            // One piece in four is cut to a length from 0 up to its full size, so it may vanish or
            // stay whole.
            if (rng() % 4 == 0) piece = piece.substr(0, rng() % (piece.size() + 1));  // cut inside a tag
            mixed += piece;
            // The repeat uses the piece as already cut, which puts the same broken tag in twice.
            if (rng() % 8 == 0) mixed += piece;  // repeated
        }
        std::vector<std::string> chapters;
        ASSERT_NO_THROW(chapters = ManualText::SplitChapters(mixed)) << mixed;
        // The whole mixture is walked too, with its chapter tags still inside, and not just the
        // chapters found in it.
        ASSERT_NO_THROW(ManualText::ParseChapter(mixed)) << mixed;
        for (size_t i = 0; i < chapters.size(); ++i) {
            ASSERT_LE(chapters[i].size(), mixed.size());
            std::vector<ManualElement> elements;
            ASSERT_NO_THROW(elements = ManualText::ParseChapter(chapters[i]));
            ASSERT_NO_THROW(ManualText::ChapterLabel(chapters[i], static_cast<int>(i)));
            // Each element takes at least its own two tags ("<p></p>" is the shortest).
            ASSERT_LE(elements.size() * 7, chapters[i].size());
        }
    }
}

TEST(ManualTextTest, EnglishManualHasItsNineChaptersWithLabels) {
    auto text = FileSystem::ReadFile(std::string(VZ_SOURCE_DIR) + "/data/Manual/guide-English.txt");
    ASSERT_TRUE(text);
    std::vector<std::string> chapters = ManualText::SplitChapters(*text);
    // More than nine chapters pass; fewer stop the test.
    ASSERT_GE(chapters.size(), 9u);
    for (size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE(i);
        // ChapterLabel falls back to the chapter's number, so a label equal to i + 1 would mean
        // that the title is missing or unclosed.
        EXPECT_NE(ManualText::ChapterLabel(chapters[i], static_cast<int>(i)), std::to_string(i + 1));
        EXPECT_FALSE(ManualText::ParseChapter(chapters[i]).empty());
    }
}

}  // namespace
}  // namespace vz::game
