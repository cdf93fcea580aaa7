/*
 * Packs the bold and italic flags into one of four styles and reads them back, so combining a
 * style's own two flags gives the same style again.
 */
#pragma once

namespace vz::ui {

enum class UiFontStyle { Normal, Bold, Italic, BoldItalic };

inline UiFontStyle CombineFontStyle(bool bold, bool italic) {
    if (bold && italic) return UiFontStyle::BoldItalic;
    if (bold) return UiFontStyle::Bold;
    if (italic) return UiFontStyle::Italic;
    return UiFontStyle::Normal;
}
inline bool IsBold(UiFontStyle s) { return s == UiFontStyle::Bold || s == UiFontStyle::BoldItalic; }
inline bool IsItalic(UiFontStyle s) { return s == UiFontStyle::Italic || s == UiFontStyle::BoldItalic; }

}  // namespace vz::ui
