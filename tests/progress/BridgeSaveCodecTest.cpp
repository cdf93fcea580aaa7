/*
 * Pins down the text format of saved bridges and the way it is packed. MakeSaveJson writes
 * records, a display name and a raw hydraulics text as JSON, Encode compresses that with LZF and
 * wraps it in Base64, and Decode and ReadRecords go the other way. The writer is held to exact
 * bytes, while the reader has to accept plain Base64, escaped slashes and loose JSON, and to
 * return nothing for damaged input. Renaming works on the JSON and returns an encoded save.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Lzf.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/LenientJson.h"

namespace vz::game {
namespace {

using Record = BridgeSaveCodec::ObjectSaveParameters;

// Takes the type first, as the JSON does, whereas the record's constructor takes it last. Members
// not passed keep the constructor's defaults.
Record Make(int type, float x, float y, int id, int a, int b) { return Record(id, a, b, {x, y}, type); }

std::vector<Record> Read(std::string_view json) {
    std::vector<Record> out;
    BridgeSaveCodec::ReadRecords(json, out);
    return out;
}

TEST(BridgeSaveWriter, FloatsPrintInSevenDigitsWhateverTheLocale) {
    // A decimal comma in the process locale must not reach the file.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the pointer returned by setlocale may be overwritten by a later
    // call.
    std::string saved = previous ? previous : "C";
    // If this locale is not installed, setlocale changes nothing and the cases run in the current
    // one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0"},           {-2.0f, "-2"},          {4.25f, "4.25"},     {1.0f / 3.0f, "0.3333333"},
        {0.00001f, "1E-05"},   {15000000.0f, "1.5E+07"}, {0.0001f, "0.0001"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {-0.5f, "-0.5"}, {0.1f, "0.1"},       {2.03f, "2.03"},
    };
    // Values from 1E+07 up and below 0.0001 switch to an exponent with a sign and at least two
    // digits; 1234567 stays plain, while 12345678 is rounded to 1.234568E+07. EXPECT rather than
    // ASSERT matters here, since a failed ASSERT would leave before the locale is restored.
    for (const Case& c : cases) EXPECT_EQ(LenientJson::FormatFloat(c.value), c.text) << c.text;
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(BridgeSaveWriter, EveryMemberRuleByteForByte) {
    Record anchor = Make(0, 1.0f / 3.0f, -2.0f, 1, 0, 0);  // a level anchor, no owner
    anchor.isKinematic = true;
    Record road = Make(1, 0.5f, 0.00001f, 2, 1, 3);  // the constructor's parentID -1: left out
    road.splitForDrawBridge = true;
    road.rate = 15000000.0f;
    Record child = Make(7, 0, 0, 4, 1, 3);
    // Zero is a real id for the parent and the splits, so it must be written; what marks them as
    // absent is -1.
    child.parentID = 0;
    child.splitAID = 0;
    child.splitBID = 12;
    child.inverse = true;  // not carried
    Record plain;  // the empty constructor: parentID 0 is written, the splits -1 are not
    // The exact text fixes member order as well as the rules for leaving members out: isKinematic
    // appears only when true, and parentid and the splits only when they are not -1. Quotes and
    // backslashes are dropped from the display name instead of being escaped.
    EXPECT_EQ(BridgeSaveCodec::MakeSaveJson({anchor, road, child, plain}, "My \"best\\ bridge", ""),
              R"({"DisplayName":"My best bridge","Objects":[)"
              R"({"type":0,"x":0.3333333,"y":-2,"id":1,"anchorAID":0,"anchorBID":0,"splitForDrawBridge":0,"rate":0,"isKinematic":true},)"
              R"({"type":1,"x":0.5,"y":1E-05,"id":2,"anchorAID":1,"anchorBID":3,"splitForDrawBridge":1,"rate":1.5E+07},)"
              R"({"type":7,"x":0,"y":0,"id":4,"anchorAID":1,"anchorBID":3,"splitForDrawBridge":0,"rate":0,"parentid":0,"splitAID":0,"splitBID":12},)"
              R"({"type":0,"x":0,"y":0,"id":0,"anchorAID":0,"anchorBID":0,"splitForDrawBridge":0,"rate":0,"parentid":0}]})");
    // Names without the two characters stay byte-exact, whatever else they hold.
    EXPECT_EQ(BridgeSaveCodec::MakeSaveJson({}, "Brücke 3: {x}, [y]", ""),
              R"({"DisplayName":"Brücke 3: {x}, [y]","Objects":[]})");
}

TEST(BridgeSaveWriter, HydraulicsTextIsStoredRawAndReadBackUnchanged) {
    const std::string hc = R"({"pairs":[{"eventGroup":2,"segmentId":14},{"eventGroup":0,"segmentId":3}]})";
    // The hydraulics JSON is put between quotes without escaping its own quotes, so the result is
    // not strict JSON. A standard parser could not read it back, and any reader has to allow for
    // this member.
    std::string json = BridgeSaveCodec::MakeSaveJson({Make(0, 1, 2, 1, 0, 0)}, "h", hc);
    EXPECT_TRUE(json.ends_with(R"(],"hc":[")" + hc + R"("]})")) << json;
    EXPECT_EQ(BridgeSaveCodec::ReadHydraulicController(json), hc);
    // The raw member neither hides nor adds records.
    EXPECT_EQ(Read(json).size(), 1u);
    EXPECT_EQ(BridgeSaveCodec::ReadHydraulicController(BridgeSaveCodec::MakeSaveJson({}, "h", "")), "");
    // An hc member of the wrong kind reads like a missing one, as an empty text.
    EXPECT_EQ(BridgeSaveCodec::ReadHydraulicController(R"({"hc":5})"), "");
}

TEST(BridgeSaveReader, RecordsReadBackAsTheFormatDefines) {
    Record road = Make(1, 2.5f, -1.75f, 9, 3, 4);  // parentID -1 is not written: it reads as 0
    road.rate = 0.25f;
    Record split = Make(2, 0, 0, 10, 3, 4);
    split.splitAID = 0;
    split.parentID = 5;
    Record anchor = Make(0, 1, 1, 3, 0, 0);
    anchor.isKinematic = true;
    // The trip is not lossless. A parentID of -1 is left out by the writer and a missing one reads
    // as 0, whereas missing splits do come back as -1.
    auto back = Read(BridgeSaveCodec::MakeSaveJson({road, split, anchor}, "", ""));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].objectType, 1);
    EXPECT_FLOAT_EQ(back[0].origin.x, 2.5f);
    EXPECT_FLOAT_EQ(back[0].origin.y, -1.75f);
    EXPECT_EQ(back[0].parentID, 0);
    EXPECT_EQ(back[0].splitAID, -1);
    EXPECT_FLOAT_EQ(back[0].rate, 0.25f);
    EXPECT_EQ(back[1].splitAID, 0);
    EXPECT_EQ(back[1].splitBID, -1);
    EXPECT_EQ(back[1].parentID, 5);
    EXPECT_FALSE(back[1].isKinematic);
    EXPECT_TRUE(back[2].isKinematic);

    struct Case {
        const char* element;
        bool splitForDrawBridge;
        int id;
    };
    // Numbers are cut towards zero: 7.9 gives 7 and -7.9 gives -7. The bridge flag follows the
    // same rule, so 0.5 counts as false and 2 as true. Repeated members differ: a later id
    // replaces the earlier one, but a flag once set stays set.
    const Case cases[] = {
        {R"({"splitForDrawBridge":2})", true, 0},
        {R"({"splitForDrawBridge":0.5})", false, 0},
        {R"({"splitForDrawBridge":1,"splitForDrawBridge":0})", true, 0},  // never reset
        {R"({"id":3,"id":7.9})", false, 7},                                // the last wins, truncated
        {R"({"id":-7.9})", false, -7},
        {R"({"ID":4,"unknown":[1,2]})", false, 0},                         // names are case-sensitive
        {R"({"id":abc})", false, 0},                                       // no number: 0
    };
    for (const Case& c : cases) {
        auto records = Read(std::string(R"({"Objects":[)") + c.element + "]}");
        ASSERT_EQ(records.size(), 1u) << c.element;
        EXPECT_EQ(records[0].splitForDrawBridge, c.splitForDrawBridge) << c.element;
        EXPECT_EQ(records[0].id, c.id) << c.element;
    }
}

TEST(BridgeSaveReader, BrokenTextsGiveNoRecords) {
    const std::string valid = BridgeSaveCodec::Encode(R"({"Objects":[{"id":1}]})");
    // The texts fail at different stages: Base64, LZF, or the JSON, where the top level is no
    // object, Objects is no array, or its elements are no objects. In each case the caller gets an
    // empty list.
    const std::vector<std::string> texts = {
        "not base64 at all!",
        valid.substr(0, valid.size() - 1),                          // length no multiple of 4
        Base64::Encode(std::string_view("\x01\x02\x03\x04\x05\x06", 6)),  // LZF ends early: taken as text
        Base64::Encode(std::string_view("[1,2,3]")),
        Base64::Encode(std::string_view(R"({"Objects":[1,"x",[2]]})")),
        Base64::Encode(std::string_view(R"({"Objects":5})")),
        "",
    };
    LogCapture cap;
    for (const std::string& text : texts)
        EXPECT_TRUE(Read(BridgeSaveCodec::Decode(text)).empty()) << text;
    // Four characters pass the length rule, so here it is the alphabet that rejects the text.
    EXPECT_EQ(BridgeSaveCodec::Decode("!!!!"), "");
}

TEST(BridgeSaveCodec, EncodingRoundTripsAndPlainAndEscapedBase64DecodeAlike) {
    std::vector<Record> records;
    for (int i = 0; i < 40; ++i) records.push_back(Make(i % 9, i * 0.25f, -i * 0.5f, i + 1, i, i + 2));
    const std::string json = BridgeSaveCodec::MakeSaveJson(records, "round trip", "");
    const std::string encoded = BridgeSaveCodec::Encode(json);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Base64 adds a third to the size, so LZF has to bring the block below three quarters of the
    // JSON for this to hold.
    EXPECT_LT(encoded.size(), json.size());  // the block really is compressed
    EXPECT_EQ(BridgeSaveCodec::Decode(encoded), json);

    // Plain Base64 of the same JSON (how stored solutions ship, so no error line for it), and the
    // string with every "/" escaped, read alike.
    {
        LogCapture cap;
        // The bytes inside are JSON text rather than an LZF block, so Decode has to fall back to
        // taking them as they are.
        EXPECT_EQ(BridgeSaveCodec::Decode(Base64::Encode(std::string_view(json))), json);
        EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    }
    // JSON allows a slash to be written with a backslash before it, so a save copied out of a JSON
    // string may carry these. Decode has to drop them before reading the Base64.
    std::string escaped;
    for (char c : encoded) {
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    // Without a slash in the encoded text the escaped copy would be identical and the next check
    // would prove nothing.
    ASSERT_NE(escaped, encoded) << "the fixture should hold a '/'";
    EXPECT_EQ(BridgeSaveCodec::Decode(escaped), json);

    EXPECT_EQ(BridgeSaveCodec::Encode(""), "");
    EXPECT_EQ(BridgeSaveCodec::Decode(""), "");
}

TEST(BridgeSaveCodec, DecodingNeverInflatesBeyondTheBound) {
    // Five MiB of one byte compress to a small block that would inflate past 4 MiB: refused, and
    // the block is not mistaken for text either.
    std::string huge(5u << 20, 'a');
    // The block is built directly with Lzf and Base64, so Decode alone is responsible for refusing
    // it.
    ByteBuffer block = Lzf::Compress(AsBytes(huge));
    // An empty block would make the checks below pass without testing the bound.
    ASSERT_FALSE(block.empty());
    LogCapture cap;
    std::string decoded = BridgeSaveCodec::Decode(Base64::Encode(ByteView(block)));
    EXPECT_LE(decoded.size(), BridgeSaveCodec::kMaxDecodedBytes);
    EXPECT_TRUE(Read(decoded).empty());
    // Just below the bound still reads.
    std::string big = R"({"DisplayName":")" + std::string(3u << 20, 'b') + R"(","Objects":[{"id":5}]})";
    // Three MiB of name plus a few bytes stay under the 4 MiB limit, and the record after the name
    // shows that the text was not cut short.
    auto records = Read(BridgeSaveCodec::Decode(BridgeSaveCodec::Encode(big)));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 5);
}

TEST(BridgeSaveCodec, RenameKeepsMemberOrderAndEveryOtherValue) {
    const std::string hc = R"({"pairs":[{"eventGroup":1,"segmentId":2}]})";
    struct Case {
        std::string json;
        std::string renamed;
    };
    const Case cases[] = {
        // Numbers keep the value they were read with: integers as integers, floats re-printed.
        {R"({"DisplayName":"old","Objects":[{"type":1,"x":0.50,"y":-2.0,"id":3,"isKinematic":TRUE,"extra":"a\"b"}],"hc":[")" + hc + R"("]})",
         R"({"DisplayName":"new","Objects":[{"type":1,"x":0.5,"y":-2,"id":3,"isKinematic":true,"extra":"a\"b"}],"hc":[")" + hc + R"("]})"},
        // Without a name the member goes to the end, after "hc".
        {R"({"Objects":[],"hc":[")" + hc + R"("]})", R"({"Objects":[],"hc":[")" + hc + R"("],"DisplayName":"new"})"},
        // Every name member is set.
        {R"({"DisplayName":"a","Objects":[],"DisplayName":"b"})", R"({"DisplayName":"new","Objects":[],"DisplayName":"new"})"},
    };
    for (const Case& c : cases) {
        // The new name loses its quote and backslash exactly as in MakeSaveJson, so n"e\w is
        // stored as new. The input is plain JSON but the result is encoded, which is why it is
        // decoded before comparing.
        std::string encoded = BridgeSaveCodec::RenameSaveJson(c.json, "n\"e\\w");
        EXPECT_EQ(BridgeSaveCodec::Decode(encoded), c.renamed) << c.json;
    }
    // The unescaped hydraulics text must survive being parsed and written again without a changed
    // byte.
    EXPECT_EQ(BridgeSaveCodec::ReadHydraulicController(BridgeSaveCodec::Decode(BridgeSaveCodec::RenameSaveJson(cases[0].json, "x"))), hc);
    EXPECT_EQ(BridgeSaveCodec::RenameSaveJson("", "x"), "");
    // A text whose top level is no object cannot hold a name, so the result is empty rather than a
    // save with nothing in it. Callers should check for that before overwriting a stored save.
    EXPECT_EQ(BridgeSaveCodec::RenameSaveJson("[1]", "x"), "");
}

}  // namespace
}  // namespace vz::game
