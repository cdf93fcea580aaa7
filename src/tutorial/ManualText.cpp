/*
 * Turns the manual's marked-up text into chapters and their elements by plain searches for tags,
 * without building a tree. SplitChapters cuts the whole text, ParseChapter walks one chapter, and
 * each paragraph's inner text goes on to ParseParagraph. The input is only viewed, while results
 * are copied into strings, so they stay valid after the source text is gone. Tags of one name do
 * not nest: the first closing tag ends the pair.
 */
#include "tutorial/ManualText.h"

#include <algorithm>

namespace vz::game {
namespace {

constexpr std::string_view kChapterOpen = "<chapter>";
constexpr std::string_view kChapterClose = "</chapter>";
constexpr std::string_view kTitleOpen = "<title>";
constexpr std::string_view kTitleClose = "</title>";
constexpr std::string_view kParagraphOpen = "<p>";
constexpr std::string_view kParagraphClose = "</p>";
constexpr std::string_view kImageOpen = "<img>";
constexpr std::string_view kImageClose = "</img>";
constexpr std::string_view kUrlOpen = "<url>";
constexpr std::string_view kUrlClose = "</url>";

constexpr std::size_t npos = std::string_view::npos;

// A tag pair found from `from`: where the opening tag starts, where the content starts and ends, and
// where the text goes on after the closing tag. Missing when either tag is.
struct Pair {
    // Alone decides found(); the other positions mean something only when this one is set.
    std::size_t open = npos;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t after = 0;
    bool found() const { return open != npos; }
};

// With "ab", an opening p tag, "x", a closing p tag and "c", open is 2, begin 5, end 6 and after
// 10. The content is then begin to end, and a walk continues at after.
Pair FindPair(std::string_view text, std::size_t from, std::string_view openTag, std::string_view closeTag) {
    Pair p;
    const std::size_t open = text.find(openTag, from);
    if (open == npos) return p;
    const std::size_t close = text.find(closeTag, open + openTag.size());
    if (close == npos) return p;
    p.open = open;
    p.begin = open + openTag.size();
    p.end = close;
    p.after = close + closeTag.size();
    return p;
}

std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Text joined by a removal is not searched again: taking "ab" out of "aabb" leaves "ab". The
    // searched text must not be empty, or pos would never advance.
    for (std::size_t hit; (hit = text.find(what, pos)) != npos; pos = hit + what.size()) out.append(text.substr(pos, hit - pos));
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::vector<std::string> ManualText::SplitChapters(std::string_view text) {
    std::vector<std::string> chapters;
    for (std::size_t pos = 0;;) {
        Pair p = FindPair(text, pos, kChapterOpen, kChapterClose);
        if (!p.found()) break;
        chapters.emplace_back(text.substr(p.begin, p.end - p.begin));
        // Moving past the closing tag makes every round start further on, so the loop ends.
        pos = p.after;
    }
    return chapters;
}

std::string ManualText::ChapterLabel(std::string_view chapter, int index) {
    // As the whole chapter is searched, one without a title of its own is labelled with the
    // heading of its first titled paragraph. Without any title, index 0 gives "1".
    Pair title = FindPair(chapter, 0, kTitleOpen, kTitleClose);
    if (!title.found()) return std::to_string(index + 1);
    return std::string(chapter.substr(title.begin, title.end - title.begin));
}

ManualElement ManualText::ParseParagraph(std::string_view t) {
    ManualElement e;
    e.kind = ManualElement::Kind::Paragraph;
    if (Pair title = FindPair(t, 0, kTitleOpen, kTitleClose); title.found()) {
        e.header = std::string(t.substr(title.begin, title.end - title.begin));
        // Cutting at the end of the title also drops whatever stood before it, so a picture is
        // found only after the heading.
        t = t.substr(title.after);
    }
    if (Pair img = FindPair(t, 0, kImageOpen, kImageClose); img.found()) {
        e.picture = PictureResource(t.substr(img.begin, img.end - img.begin));
        t = t.substr(img.after);
    }
    // One line break after the tags belongs to the mark-up, CR LF or LF alike. A lone CR is taken
    // alone, so the body's first letter is never eaten.
    if (t.starts_with('\r')) t.remove_prefix(t.size() > 1 && t[1] == '\n' ? 2 : 1);
    if (t.starts_with('\n')) t.remove_prefix(1);
    e.body = std::string(t);
    return e;
}

std::vector<ManualElement> ManualText::ParseChapter(std::string_view chapter) {
    std::vector<ManualElement> elements;
    for (std::size_t pos = 0; pos < chapter.size();) {
        const std::size_t p = chapter.find(kParagraphOpen, pos);
        const std::size_t img = chapter.find(kImageOpen, pos);
        const std::size_t url = chapter.find(kUrlOpen, pos);
        // npos is the largest value, so a tag that does not occur loses to any that does, and the
        // result is npos only when all three are absent.
        const std::size_t first = std::min({p, img, url});
        if (first == npos) break;
        // The earliest tag decides. A picture inside a paragraph thus belongs to that paragraph,
        // because pos jumps past the whole pair before the next search.
        if (first == p) {
            Pair pair = FindPair(chapter, pos, kParagraphOpen, kParagraphClose);
            if (!pair.found()) break;
            elements.push_back(ParseParagraph(chapter.substr(pair.begin, pair.end - pair.begin)));
            pos = pair.after;
        } else if (first == img) {
            Pair pair = FindPair(chapter, pos, kImageOpen, kImageClose);
            if (!pair.found()) break;
            ManualElement e;
            e.kind = ManualElement::Kind::Picture;
            e.picture = PictureResource(chapter.substr(pair.begin, pair.end - pair.begin));
            elements.push_back(std::move(e));
            pos = pair.after;
        } else {
            Pair pair = FindPair(chapter, pos, kUrlOpen, kUrlClose);
            if (!pair.found()) break;
            ManualElement e;
            e.kind = ManualElement::Kind::Link;
            e.url = std::string(chapter.substr(pair.begin, pair.end - pair.begin));
            elements.push_back(std::move(e));
            pos = pair.after;
        }
    }
    return elements;
}

std::string ManualText::PictureResource(std::string_view content) { return "Manual/" + RemoveAll(content, ".png"); }

std::string ManualText::LinkDisplay(std::string_view url) { return RemoveAll(url, "mailto:"); }

float ManualText::PreferredImageHeight(float width, float height, float maxWidth) {
    // The minimum of 64 does not apply to pictures scaled down: 1000 by 100 in a width of 500
    // gives 50, while 100 by 20 fits and gives 64. For a maxWidth of zero or more, a zero width
    // never reaches the division.
    if (width > maxWidth) return maxWidth / width * height;
    return std::max(height, 64.0f);
}

}  // namespace vz::game
