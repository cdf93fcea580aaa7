/*
 * Checks the path of a label from markup to drawn text: RichTextParser splits the string into
 * styled runs, the layout breaks them into lines and caret stops, and the draw list receives one
 * text command per run. The parser tests need no canvas and compare runs directly. The label tests
 * build a Text with Label on a Box and read its layout or the draw commands. Their numbers rest on
 * fixed font metrics in which advances and line height grow in proportion to the font size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace vz::ui {
namespace {

using TextTest = testing::UiTest;

struct ExpectedRun {
    // The constructor is not explicit, so a table row can write {"a"} for an unstyled run and add
    // only the arguments it needs.
    ExpectedRun(std::string t, bool b = false, bool i = false, bool hc = false, Color c = {}, float s = 20.0f)
        : text(std::move(t)), bold(b), italic(i), hasColor(hc), color(c), size(s) {}
    std::string text;
    bool bold, italic;
    bool hasColor;
    Color color;
    float size;  // effective, for a label of size 20
};

TEST(RichTextParser, SplitsMarkupIntoStyledRuns) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    struct Case {
        const char* markup;
        std::vector<ExpectedRun> runs;
    };
    // Sizes nest: a percentage applies to the size around it, so 50% of the label's 20 is 10, but
    // inside a size of 40 it is 20. Closing a colour returns to the enclosing one, as the run "c"
    // after the green "b" shows. Text that fails to parse as a tag stays in the same run as its
    // neighbours.
    const Case cases[] = {
        {"a<b>b</b>c", {{"a"}, {"b", true}, {"c"}}},
        {"<i><b>x</b></i>", {{"x", true, true}}},
        {"<color=#ff0000>red</color>", {{"red", false, false, true, red}}},
        {"<COLOR=\"#FF0000\">red</COLOR>", {{"red", false, false, true, red}}},
        {"<#00ff00>g</color>x", {{"g", false, false, true, green}, {"x"}}},
        {"<color=#00ff0080>half</color>", {{"half", false, false, true, Color(0, 1, 0, 128 / 255.0f)}}},
        {"<color=red>n</color>", {{"n", false, false, true, red}}},
        {"<color=red>a<color=#00ff00>b</color>c</color>",
         {{"a", false, false, true, red}, {"b", false, false, true, green}, {"c", false, false, true, red}}},
        {"<size=30>big</size>x", {{"big", false, false, false, {}, 30}, {"x"}}},
        {"<size=50%>half</size>", {{"half", false, false, false, {}, 10}}},
        {"<size=40><size=50%>q</size></size>", {{"q", false, false, false, {}, 20}}},
        // Not tags: shown as written.
        {"1 < 2 > 0", {{"1 < 2 > 0"}}},
        {"<unknown>x", {{"<unknown>x"}}},
        {"<color=#12>bad", {{"<color=#12>bad"}}},
        {"<size=-3>s", {{"<size=-3>s"}}},
        {"a <<b>c", {{"a <"}, {"c", true}}},
        // Closing what was never opened drops the tag.
        {"</b>x</color>", {{"x"}}},
    };
    for (const Case& tc : cases) {
        auto runs = RichTextParser::Parse(tc.markup, true);
        // The loop below indexes the expected runs by position, so a wrong count has to stop the
        // test here.
        ASSERT_EQ(runs.size(), tc.runs.size()) << tc.markup;
        for (size_t i = 0; i < runs.size(); ++i) {
            const ExpectedRun& want = tc.runs[i];
            EXPECT_EQ(runs[i].text, want.text) << tc.markup;
            EXPECT_EQ(runs[i].bold, want.bold) << tc.markup;
            EXPECT_EQ(runs[i].italic, want.italic) << tc.markup;
            EXPECT_EQ(runs[i].hasColor, want.hasColor) << tc.markup;
            if (want.hasColor) {
                EXPECT_NEAR(runs[i].color.r, want.color.r, 1e-6f) << tc.markup;
                EXPECT_NEAR(runs[i].color.g, want.color.g, 1e-6f) << tc.markup;
                EXPECT_NEAR(runs[i].color.a, want.color.a, 1e-6f) << tc.markup;
            }
            EXPECT_FLOAT_EQ(runs[i].EffectiveSize(20.0f), want.size) << tc.markup;
            // A run's text must stand unbroken in the markup at sourceBegin, a byte offset that
            // counts the tags before it. In "a<b>b</b>c" the runs begin at 0, 4 and 9.
            EXPECT_EQ(std::string(tc.markup).substr(runs[i].sourceBegin, runs[i].text.size()), runs[i].text) << tc.markup;
        }
    }
}

TEST(RichTextParser, PlainModeKeepsEverything) {
    auto runs = RichTextParser::Parse("<b>x</b> <color=#ff0000>y</color>", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b> <color=#ff0000>y</color>");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(RichTextParser::StripTags("<b>x</b> <i>y</i>"), "x y");
}

Text* Label(RectTransform* rt, const std::string& s, int size = 20) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetText(s);
    return t;
}

// Joins the runs of each line, since a style change splits a line without breaking it. It reads
// the whole layout, including lines that truncation would hide.
std::vector<std::string> Lines(const Text* t) {
    std::vector<std::string> out;
    for (const auto& line : t->layout().lines) {
        std::string s;
        for (const auto& r : line.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

// Fixed metrics at size 20: 10 per letter, 20 per CJK character, lines 24 apart, ascent 16.
TEST_F(TextTest, WrapsAtBlanksBetweenCjkCharactersAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A break at a blank leaves the blank on the upper line, hence "aaa bbb ". At width 50 two CJK
    // characters take 40 and a third would reach 60. Widths count letters, not bytes: "brûlée" has
    // 8 bytes but is 60 wide and fits exactly. Two newlines in a row leave an empty line.
    const Case cases[] = {
        {"aaa bbb ccc", 80, {"aaa bbb ", "ccc"}},
        {"aaa bbb ccc", 200, {"aaa bbb ccc"}},
        {"日本語です", 50, {"日本", "語で", "す"}},
        {"ab日本", 50, {"ab日", "本"}},
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
        {"one\ntwo", 200, {"one", "two"}},
        {"a\n\nb", 200, {"a", "", "b"}},
        {"crème brûlée", 60, {"crème ", "brûlée"}},
    };
    for (const Case& tc : cases) {
        RectTransform* rt = Box("Label", 0, 0, tc.width, 300);
        Text* t = Label(rt, tc.text);
        EXPECT_EQ(Lines(t), tc.lines) << tc.text;
        DestroyImmediate(rt->gameObject());
    }
}

TEST_F(TextTest, AlignmentPlacesTheBaselineInsideTheRectangle) {
    struct Case {
        TextAnchor align;
        Vector2 origin;
    };
    // A 200x100 label at (100, 50) showing "abcd": 40 wide, one line of 24 with ascent 16.
    const Case cases[] = {{TextAnchor::UpperLeft, {100, 134}},     {TextAnchor::UpperRight, {260, 134}},
                          {TextAnchor::MiddleCenter, {180, 96}},   {TextAnchor::LowerLeft, {100, 58}},
                          {TextAnchor::LowerRight, {260, 58}}};
    for (const Case& tc : cases) {
        RectTransform* rt = Box("Label", 100, 50, 200, 100);
        Text* t = Label(rt, "abcd");
        t->SetAlignment(tc.align);
        UiDrawList list;
        UiSystem::Instance().BuildDrawList(list);
        auto texts = list.TextCommands();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->origin, tc.origin) << static_cast<int>(tc.align);
        EXPECT_FLOAT_EQ(texts[0]->fontSize, 20.0f);
        // A label left over from an earlier case would add its own text command and break the
        // count of one.
        DestroyImmediate(rt->gameObject());
    }
}

TEST_F(TextTest, RichLabelDrawsColourRunsAndPlainLabelShowsItsTags) {
    canvas->SetScaleFactor(2.0f);
    Text* rich = Label(Box("Rich", 0, 0, 400, 40), "<color=#ff0000>Red</color> and <b>bold</b>");
    // The grey must reach only the runs without a colour tag; a tag replaces the label's colour
    // rather than tinting it.
    rich->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    Text* plain = Label(Box("Plain", 0, 100, 400, 40), "<b>Bob</b>");
    plain->SetSupportRichText(false);
    UiDrawList list;
    UiSystem::Instance().BuildDrawList(list);
    auto texts = list.TextCommands();
    ASSERT_EQ(texts.size(), 4u);
    // Canvas scale 2: sizes and positions in pixels are doubled.
    EXPECT_EQ(texts[0]->text, "Red");
    EXPECT_EQ(texts[0]->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(texts[0]->fontSize, 40.0f);
    EXPECT_EQ(texts[1]->text, " and ");
    EXPECT_EQ(texts[1]->color, Color(0.5f, 0.5f, 0.5f, 1));
    // Three letters of 10 at scale 2 make 60 pixels. The bold run follows eight letters, so it
    // starts at 160.
    EXPECT_FLOAT_EQ(texts[1]->origin.x - texts[0]->origin.x, 60.0f);
    EXPECT_EQ(texts[2]->text, "bold");
    EXPECT_EQ(texts[2]->style, UiFontStyle::Bold);
    EXPECT_FLOAT_EQ(texts[2]->origin.x - texts[0]->origin.x, 160.0f);
    EXPECT_EQ(texts[3]->text, "<b>Bob</b>");
    EXPECT_EQ(texts[3]->style, UiFontStyle::Normal);
}

TEST_F(TextTest, TruncationKeepsWholeLinesAndOverflowKeepsAll) {
    RectTransform* rt = Box("Label", 0, 0, 40, 50);
    Text* t = Label(rt, "aaaa bbbb cccc");
    // Each word is exactly 40 wide, so the blank after it must not count towards the width, or the
    // words would be split.
    EXPECT_EQ(t->layout().lines.size(), 3u);
    // Two lines need 48 of the 50 available and a third would need 72. Truncation changes only the
    // visible count; the layout keeps all three lines.
    EXPECT_EQ(t->visibleLineCount(), 2u);
    t->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    EXPECT_EQ(t->visibleLineCount(), 3u);
    t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    EXPECT_EQ(t->layout().lines.size(), 1u);
    // A rectangle lower than one line still shows that line.
    rt->SetSizeDelta({400, 5});
    t->SetVerticalOverflow(Text::VerticalWrap::Truncate);
    EXPECT_EQ(t->visibleLineCount(), 1u);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    RectTransform* rt = Box("Label", 0, 0, 100, 30);
    Text* t = Label(rt, "abcdefgh", 40);
    // The search stays between 8 and 40. At 26 the text would be 104 wide and 31.2 high, over both
    // limits.
    t->SetResizeTextForBestFit(true, 8, 40);
    // 8 letters at size s are 4s wide and 1.2s high: 25 is the largest whole size within 100x30.
    EXPECT_FLOAT_EQ(t->effectiveFontSize(), 25.0f);
}

TEST_F(TextTest, MalformedUtf8IsReplacedNotPassedOn) {
    RectTransform* rt = Box("Label", 0, 0, 400, 40);
    Text* t = Label(rt, std::string("ok\xff\xfe!"));
    // Each of the two bad bytes becomes its own U+FFFD, three bytes in UTF-8, and the stored text
    // already holds the replacements.
    EXPECT_EQ(t->text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD!");
}

TEST_F(TextTest, CaretStopsFollowTheGraphemes) {
    RectTransform* rt = Box("Label", 0, 0, 400, 40);
    // e + combining acute is one grapheme of one advance; 日 is two advances wide.
    Text* t = Label(rt, "ae\xCC\x81日b");
    t->SetSupportRichText(false);
    const auto& carets = t->layout().lines.at(0).carets;
    std::vector<size_t> sources;
    std::vector<float> xs;
    for (const auto& c : carets) {
        sources.push_back(c.source);
        xs.push_back(c.x);
    }
    // The offsets are bytes: the accented e takes 1 to 3 and 日 takes 4 to 6, so no stop falls
    // inside either. The last stop, 8, is the end of the text.
    EXPECT_EQ(sources, (std::vector<size_t>{0, 1, 4, 7, 8}));
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 40, 50}));
    // A point goes to the nearer stop: 33 lies between 20 and 40, past their midpoint of 30, so it
    // gives the stop at byte 7.
    EXPECT_EQ(t->ByteOffsetAt({33, 30}), 7u);
    EXPECT_FLOAT_EQ(t->CaretRect(4).x, 20.0f);
}

}  // namespace
}  // namespace vz::ui
