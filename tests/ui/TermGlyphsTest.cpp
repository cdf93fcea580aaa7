#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Font.h"
#include "engine/text/TextUtil.h"

namespace vz {
namespace {

// Every letter of every shipped language must have a real glyph somewhere in the font chain:
// a missing one shows on screen as an empty box.
TEST(TermGlyphsTest, EveryCodePointOfEveryShippedTermsFileHasAGlyph) {
    const auto font = Font::Default();
    ASSERT_TRUE(font->hasGlyphs());
    const std::filesystem::path folder = std::filesystem::path(VZ_SOURCE_DIR) / "data" / "terms";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string missing;
        for (char32_t cp : TextUtil::CodePoints(text)) {
            if (cp < 0x20) continue;  // the file's own line breaks
            if (!font->HasGlyph(cp) && missing.size() < 200) TextUtil::AppendUtf8(missing, cp);
        }
        EXPECT_EQ(missing, "") << entry.path().filename();
    }
    EXPECT_GE(files, 11);
}

TEST(TermGlyphsTest, TheChainDrawsEveryHangulSyllable) {
    const auto font = Font::Default();
    int missing = 0;
    for (char32_t cp = 0xAC00; cp <= 0xD7A3; ++cp)
        if (!font->HasGlyph(cp)) ++missing;
    EXPECT_EQ(missing, 0) << "the chain's first fallback must cover Korean";
    EXPECT_FALSE(font->HasGlyph(0x10FFFD)) << "a private-use letter has no glyph";
}

}  // namespace
}  // namespace vz
