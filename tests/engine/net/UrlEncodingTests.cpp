/*
 * Pins down percent-encoding for path segments and form fields, and how a form's pairs are joined.
 * In the table the two encoders differ on one input, the space: %20 in a segment, + in a field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/UrlEncoding.h"

namespace vz {
namespace {

TEST(UrlEncodingTest, PathSegmentsAndFormFieldsEscapeEverythingOutsideUnreserved) {
    struct Case {
        std::string input;
        std::string segment;
        std::string field;
    };
    // A literal plus must be escaped in a field, where a bare one means a space. Multi-byte
    // characters are escaped byte by byte, and the control row passes its length so that the
    // leading NUL does not end the string.
    const std::vector<Case> cases = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b", "a+b"},
        {"a+b", "a%2Bb", "a%2Bb"},
        {"dir/file?x=1&y#z", "dir%2Ffile%3Fx%3D1%26y%23z", "dir%2Ffile%3Fx%3D1%26y%23z"},
        {"100%", "100%25", "100%25"},
        {"*'()!", "%2A%27%28%29%21", "%2A%27%28%29%21"},
        {"\xC3\xBC\xE2\x82\xAC", "%C3%BC%E2%82%AC", "%C3%BC%E2%82%AC"},
        {std::string("\0\r\n\x7F", 4), "%00%0D%0A%7F", "%00%0D%0A%7F"},
        {"..", "..", ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(UrlEncoding::EscapePathSegment(c.input), c.segment);
        EXPECT_EQ(UrlEncoding::EncodeFormField(c.input), c.field);
    }
}

TEST(UrlEncodingTest, FormKeepsOrderAndDuplicateNames) {
    EXPECT_EQ(UrlEncoding::EncodeForm({}), "");
    // An empty value leaves "a=" and an empty name "=v". The = and & inside a value are escaped,
    // or they would read as separators.
    EXPECT_EQ(UrlEncoding::EncodeForm({{"z", "1"}, {"a", ""}, {"z", "a=b&c"}, {"", "v"}}), "z=1&a=&z=a%3Db%26c&=v");
}

}  // namespace
}  // namespace vz
