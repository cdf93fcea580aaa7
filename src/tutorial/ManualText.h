#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vz::game {

// One thing a manual chapter shows, in text order.
struct ManualElement {
    enum class Kind { Paragraph, Picture, Link };
    Kind kind = Kind::Paragraph;
    // Paragraphs: the heading (may be empty) and the body.
    std::string header;
    std::string body;
    // Paragraphs (may be empty) and stand-alone pictures: the image resource, "Manual/<name>".
    std::string picture;
    // Links: the address as written.
    std::string url;

    bool operator==(const ManualElement&) const = default;
};

// The manual's tag mark-up, read without any scene object so it can be tested and measured alone.
// Tags are literal and lower case: <chapter>, <title>, <p>, <img>, <url>. Each closing tag is
// searched from just after its opening tag; a piece whose closing tag is not found there ends the
// walk, so a damaged text shows what came before the damage and every walk ends.
class ManualText {
public:
    ManualText() = delete;

    // The text of each "<chapter>" … "</chapter>" pair, in order; text outside chapters is ignored.
    static std::vector<std::string> SplitChapters(std::string_view text);
    // The first title pair anywhere in the chapter, else the chapter's number counted from 1.
    static std::string ChapterLabel(std::string_view chapter, int index);
    // Paragraphs, stand-alone pictures and links of a chapter in text order; everything else in the
    // chapter (its own title included) is not shown.
    static std::vector<ManualElement> ParseChapter(std::string_view chapter);
    // A paragraph's inner text: optional heading, optional picture, then the body without the one
    // line break that follows the tags.
    static ManualElement ParseParagraph(std::string_view inner);

    // "Manual/" and the content with every ".png" removed: "bridge1.png" and "bridge1" both give
    // "Manual/bridge1".
    static std::string PictureResource(std::string_view content);
    // The address as shown: every "mailto:" removed.
    static std::string LinkDisplay(std::string_view url);
    // The height a picture of w by h pixels takes in an area maxWidth wide: scaled down to the width
    // when wider, else its own height but at least 64.
    static float PreferredImageHeight(float width, float height, float maxWidth);
};

}  // namespace vz::game
