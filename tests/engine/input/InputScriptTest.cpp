/*
 * Checks how the text form of an input session becomes a list of events. Parse takes a whole
 * script as a string and yields entries, each a frame number with one InputEvent; Load does the
 * same from a file and gives an empty optional when it cannot be read. A bad line costs a warning
 * and itself, not the rest of the script, so the tests look at both the entries and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/input/InputScript.h"
#include "support/TempDir.h"

namespace vz {
namespace {

using Type = InputEvent::Type;

// Fourteen lines give twelve entries, as the comment line and the blank line yield none. The odd
// formatting is deliberate: leading spaces, a trailing comment, a lower-case key name and a
// carriage return before the line end must all be accepted without a warning.
TEST(InputScript, ReadsEveryEventKind) {
    const char* text =
        "# a whole session\n"
        "  10 keydown Space   # jump\n"
        "12 keyup space\r\n"
        "\n"
        "20 mousemove 640 360.5\n"
        "21 mousedown 0\n"
        "22 mouseup 1 10 -20\n"
        "30 wheel 0 -1.5\n"
        "40 text é # not a comment\\n\n"
        "50 touchdown 3 100 200\n"
        "51 touchmove 3 110 200\n"
        "52 touchup 3 110 200\n"
        "60 focuslost\n"
        "100 quit\n";
    LogCapture cap;
    InputScript s = InputScript::Parse(text);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 0u);
    const auto& e = s.entries();
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0].frame, 10u);
    EXPECT_EQ(e[0].event.type, Type::KeyDown);
    EXPECT_EQ(e[0].event.key, KeyCode::Space);
    EXPECT_EQ(e[1].event.type, Type::KeyUp);
    EXPECT_EQ(e[1].event.key, KeyCode::Space);
    EXPECT_EQ(e[2].event.position, (Vector2{640, 360.5f}));
    // The position of a button event is optional. Without one the event says so through
    // hasPosition, so that it is not taken for a click at 0,0.
    EXPECT_FALSE(e[3].event.hasPosition);
    EXPECT_EQ(e[3].event.button, 0);
    EXPECT_TRUE(e[4].event.hasPosition);
    EXPECT_EQ(e[4].event.button, 1);
    EXPECT_EQ(e[4].event.position, (Vector2{10, -20}));
    EXPECT_EQ(e[5].event.delta, (Vector2{0, -1.5f}));
    // In a text line the # belongs to the text, and the two characters backslash and n become a
    // real newline. The é is compared as its two UTF-8 bytes.
    EXPECT_EQ(e[6].event.text, "\xC3\xA9 # not a comment\n");
    EXPECT_EQ(e[7].event.type, Type::TouchDown);
    EXPECT_EQ(e[7].event.finger, 3);
    EXPECT_EQ(e[9].event.type, Type::TouchUp);
    EXPECT_EQ(e[10].event.type, Type::FocusLost);
    EXPECT_EQ(e[11].event.type, Type::Quit);
    EXPECT_EQ(e[11].frame, 100u);
}

TEST(InputScript, MalformedLinesAreLoggedAndSkipped) {
    const char* bad[] = {
        "keydown Space",            // no frame
        "-3 keydown Space",         // negative frame
        "1.5 keydown Space",        // fractional frame
        "5 keydown Spacebar",       // unknown key
        "5 keydown",                // missing key
        "5 jump",                   // unknown event
        "5",                        // no event
        "5 mousemove 10",           // missing y
        "5 mousemove 10 nan",       // not finite
        "5 mousemove 10 1e999",     // overflows
        "5 mousedown 9",            // no such button
        "5 mousedown 0 10",         // half a position
        "5 wheel up",               // not numbers
        "5 text",                   // empty text
        "5 text bad\\q",            // unknown escape
        "5 text \xC3",              // broken UTF-8
        "5 touchdown -1 0 0",       // negative finger
        "5 keyup A B",              // trailing words
        "5 quit now",               // trailing words
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        LogCapture cap;
        InputScript s = InputScript::Parse(std::string("1 keydown A\n") + line + "\n2 keyup A\n", "test.txt");
        EXPECT_EQ(s.entries().size(), 2u);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "test.txt line 2"));
    }
}

TEST(InputScript, EntriesAreInFrameOrderKeepingLineOrderWithinAFrame) {
    // Sorting by frame has to be stable. The lines for frames 5, 2, 5, 2, 0 come out as 0, 2, 2,
    // 5, 5; if the two entries of frame 2 were swapped, A would be released before it was pressed.
    InputScript s = InputScript::Parse("5 keydown B\n2 keydown A\n5 keyup B\n2 keyup A\n0 keydown C\n");
    std::string order;
    for (const auto& e : s.entries()) order += std::to_string(e.frame) + std::string(NameOfKeyCode(e.event.key)) + " ";
    EXPECT_EQ(order, "0C 2A 2A 5B 5B ");
    // The string above shows frame and key but not the direction, so down before up is checked
    // separately.
    EXPECT_EQ(s.entries()[1].event.type, Type::KeyDown);
    EXPECT_EQ(s.entries()[2].event.type, Type::KeyUp);
}

TEST(InputScript, LoadReportsFilesThatCannotBeRead) {
    testing::TempDir dir;
    LogCapture cap;
    EXPECT_FALSE(InputScript::Load((dir.path() / "missing.txt").string()).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "could not be opened"));
    // A folder exists but has no text to read, so a check that the path exists would not be
    // enough.
    EXPECT_FALSE(InputScript::Load(dir.str()).has_value());  // a folder

    const auto path = (dir.path() / "ok.txt").string();
    // The stream is a temporary, closed at the end of this statement, so the line is on disk
    // before Load opens the file.
    std::ofstream(path) << "3 keydown Period\n";
    auto s = InputScript::Load(path);
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->entries().size(), 1u);
    EXPECT_EQ(s->entries()[0].event.key, KeyCode::Period);
}

}  // namespace
}  // namespace vz
