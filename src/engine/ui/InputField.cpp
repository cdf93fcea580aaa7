/*
 * Edits a line or block of UTF-8 text and shows it through a Text component. Typed and pasted
 * characters pass through Validate one at a time, while text set by code is cleaned and refiltered
 * as a whole. The caret and the selection's anchor are byte offsets on grapheme boundaries, and
 * the selection is whatever lies between them. After a change to either, UpdateLabel must run to
 * refresh the visible part, and listeners are told last because they may alter or destroy the
 * field. Focus starts with a copy of the text, which Escape restores, and ends with the end-edit
 * event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include <utf8proc.h>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipboard.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/detail/Utf8.h"

namespace vz::ui {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t Upper(char32_t c) { return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))); }
char32_t Lower(char32_t c) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c))); }

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

// Attaches the label and, the first time, builds a caret object beside it. Passing null detaches
// the label; the field then goes on editing without showing text.
void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    if (t) {
        // Typed text is never markup.
        t->SetSupportRichText(false);
        // A single line is cut to the field's width by UpdateLabel, so the label itself must not
        // wrap.
        if (!multiLine()) t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        if (!caretGraphic_) {
            RectTransform* trt = t->rectTransform();
            RectTransform* parent = trt->parentRect();
            RectTransform* crt = RectTransform::Create("Caret", parent);
            // Copies the label's whole placement, so a position in the label's local space is the
            // same position in the caret's.
            crt->SetAnchors(trt->anchorMin(), trt->anchorMax());
            crt->SetPivot(trt->pivot());
            crt->SetSizeDelta(trt->sizeDelta());
            crt->SetAnchoredPosition(trt->anchoredPosition());
            // Takes over the label's place among the siblings, which puts the caret right before
            // it.
            crt->transform()->SetSiblingIndex(trt->transform()->GetSiblingIndex());
            auto* caret = crt->gameObject()->AddComponent<InputFieldCaret>();
            // A caret that took hits would block the pointer from what lies behind it.
            caret->SetRaycastTarget(false);
            caret->SetField(this);
            caretGraphic_ = caret;
        }
    }
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    // 0 means no limit, and negative values are treated as 0. The current text is then filtered
    // again, so it may be shortened and listeners notified.
    characterLimit_ = n < 0 ? 0 : n;
    SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    // These types hold one line by nature; the others keep the line type that was set.
    if (t == ContentType::IntegerNumber || t == ContentType::DecimalNumber || t == ContentType::Pin ||
        t == ContentType::Alphanumeric || t == ContentType::Name || t == ContentType::EmailAddress)
        lineType_ = LineType::SingleLine;
    SetTextInternal(text_, true);
}

// Returns the character to insert, possibly changed, or 0 to drop it. It judges the text as if the
// selection were already gone, so caret_ and anchor_ must be right before the call.
char32_t InputField::Validate(char32_t ch) const {
    if (ch == '\r') ch = '\n';
    if (ch == '\n') return multiLine() && contentType_ == ContentType::Standard ? ch : 0;
    if (ch == '\t' || utf8::IsControl(ch)) return 0;
    std::string_view t = text_;
    size_t selStart = std::min(caret_, anchor_), selEnd = std::max(caret_, anchor_);
    std::string_view before = t.substr(0, selStart), after = t.substr(selEnd);
    switch (contentType_) {
    case ContentType::IntegerNumber:
        // Refuses a digit in front of the minus sign: with "-5" and the caret at 0, nothing may be
        // typed but the rest stays editable.
        if (IsAsciiDigit(ch)) return (selStart == 0 && !after.empty() && after[0] == '-') ? 0 : ch;
        // With "-5" fully selected there is no text after the selection, so a new minus is
        // accepted in place of the old one.
        if (ch == '-') return (selStart == 0 && (after.empty() || after[0] != '-')) ? ch : 0;
        return 0;
    case ContentType::DecimalNumber: {
        bool hasDot = before.find('.') != std::string_view::npos || after.find('.') != std::string_view::npos;
        if (IsAsciiDigit(ch)) return (selStart == 0 && !after.empty() && after[0] == '-') ? 0 : ch;
        if (ch == '-') return (selStart == 0 && (after.empty() || after[0] != '-')) ? ch : 0;
        // A comma is stored as a dot, so "3,5" becomes "3.5". A dot inside the selection does not
        // count, since it is about to be replaced.
        if (ch == '.' || ch == ',') return hasDot ? 0 : U'.';
        return 0;
    }
    case ContentType::Pin: return IsAsciiDigit(ch) ? ch : 0;
    case ContentType::Alphanumeric: return (utf8::IsLetter(ch) || utf8::IsDigit(ch)) ? ch : 0;
    case ContentType::Name: {
        size_t i = before.size();
        char32_t prev = 0;
        // Reads the first code point of the grapheme before the caret, so a letter followed by
        // combining marks still counts as a letter.
        if (i > 0) prev = [&] {
            size_t p = utf8::PrevGrapheme(before, i);
            return utf8::Next(before, p);
        }();
        if (utf8::IsLetter(ch)) {
            // Each word starts with a capital, the rest is small.
            bool wordStart = prev == 0 || prev == ' ';
            // Typing "mARY ann" gives "Mary Ann". An apostrophe does not start a word, so "o'neil"
            // becomes "O'neil".
            return wordStart ? Upper(ch) : Lower(ch);
        }
        if (ch == ' ') return (prev == 0 || prev == ' ' || prev == '\'') ? 0 : ch;
        if (ch == '\'')
            return (prev == 0 || prev == ' ' || prev == '\'' || before.find('\'') != std::string_view::npos) ? 0 : ch;
        return 0;
    }
    case ContentType::EmailAddress: {
        if (IsAsciiLetter(ch) || IsAsciiDigit(ch)) return ch;
        if (ch == '@') {
            bool taken = before.find('@') != std::string_view::npos || after.find('@') != std::string_view::npos;
            return taken ? 0 : ch;
        }
        static const std::string_view kSymbols = "!#$%&'*+-/=?^_`{|}~";
        // The range check comes before the cast, which would keep just the low byte and turn
        // U+0121 into '!'.
        if (ch < 128 && kSymbols.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
        if (ch == '.') {
            // Two dots may not touch, whether the neighbour is before or after the insertion
            // point.
            bool afterDot = !before.empty() && before.back() == '.';
            bool beforeDot = !after.empty() && after.front() == '.';
            return (afterDot || beforeDot) ? 0 : ch;
        }
        return 0;
    }
    default: return ch;
    }
}

// Applies the rules that hold for text of every content type: valid UTF-8, no line breaks in a
// single line, and the character limit.
std::string InputField::Clean(std::string_view s) const {
    std::string clean = utf8::Sanitize(s);
    if (!multiLine()) {
        std::string out;
        // Works byte by byte, since the bytes of a multi-byte UTF-8 character are never equal to a
        // line break.
        for (char c : clean)
            if (c != '\n' && c != '\r') out.push_back(c);
        clean.swap(out);
    }
    if (characterLimit_ > 0 && utf8::CountCodepoints(clean) > static_cast<size_t>(characterLimit_)) {
        // Cut at a grapheme boundary at or below the limit.
        size_t cut = utf8::SnapToGrapheme(clean, utf8::ByteOfCodepoint(clean, static_cast<size_t>(characterLimit_)));
        clean.resize(cut);
    }
    return clean;
}

void InputField::SetTextInternal(std::string_view text, bool notify) {
    // Makes a copy first, because the argument may be a view of text_ itself, which is moved away
    // below.
    std::string clean = Clean(text);
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected &&
        contentType_ != ContentType::Password) {
        // Code-set text keeps only what could have been typed.
        std::string kept;
        // Validate reads the members, so text_, caret_ and anchor_ serve as scratch space while
        // the text is typed in again from empty. As a decimal number, "1a2.5.3" comes out as
        // "12.53".
        std::string saved = std::move(text_);
        size_t savedCaret = caret_, savedAnchor = anchor_;
        text_.clear();
        caret_ = anchor_ = 0;
        for (size_t i = 0; i < clean.size();) {
            char32_t cp = Validate(utf8::Next(clean, i));
            if (cp) {
                utf8::Append(text_, cp);
                caret_ = anchor_ = text_.size();
            }
        }
        kept = std::move(text_);
        // The old text must be back before the comparison below, or every call would look like a
        // change.
        text_ = std::move(saved);
        caret_ = savedCaret;
        anchor_ = savedAnchor;
        clean = std::move(kept);
    }
    bool changed = clean != text_;
    text_ = std::move(clean);
    // The new text may be shorter or have its boundaries elsewhere: a caret at 8 in a text now 3
    // bytes long moves to 3.
    caret_ = utf8::SnapToGrapheme(text_, std::min(caret_, text_.size()));
    anchor_ = utf8::SnapToGrapheme(text_, std::min(anchor_, text_.size()));
    UpdateLabel();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

// Callers count in code points while the field stores bytes: after a two-byte "é", caret_ is 2 and
// this returns 1.
int InputField::caretPosition() const { return static_cast<int>(utf8::CodepointOfByte(text_, caret_)); }

int InputField::selectionAnchorPosition() const { return static_cast<int>(utf8::CodepointOfByte(text_, anchor_)); }

void InputField::SetCaretPosition(int cp) { SetSelection(cp, cp); }

// Negative positions count as 0, and a position inside a grapheme is snapped to a boundary. The
// focus may lie before the anchor.
void InputField::SetSelection(int anchorCp, int focusCp) {
    auto toByte = [&](int cp) {
        size_t n = cp < 0 ? 0 : static_cast<size_t>(cp);
        return utf8::SnapToGrapheme(text_, utf8::ByteOfCodepoint(text_, n));
    };
    anchor_ = toByte(anchorCp);
    caret_ = toByte(focusCp);
    ResetBlink();
    UpdateLabel();
}

std::string InputField::selectedText() const {
    // The caret can be on either side of the anchor, depending on the direction of selecting.
    size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    return text_.substr(a, b - a);
}

// Returns whether text was removed. Refreshing the label and notifying listeners is left to the
// caller.
bool InputField::DeleteSelection() {
    if (!hasSelection()) return false;
    size_t a = std::min(caret_, anchor_), b = std::max(caret_, anchor_);
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
    return true;
}

// Inserts what passes and skips what does not, so a paste can succeed in part. Returns whether
// anything went in; the caller refreshes and notifies.
bool InputField::Insert(std::string_view utf8) {
    if (readOnly_) return false;
    bool changed = false;
    // The start of the grapheme before the caret: later inserts cannot move it, so each one only
    // reads the text near the caret, and a long paste stays linear.
    size_t graphemeStart = 0;
    bool startKnown = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = Validate(utf8::Next(utf8, i));
        // The custom validator runs after the built-in rules, sees the text with the selection
        // still in it, and has the last word on the character.
        if (validator_ && cp) cp = validator_(text_, caretPosition(), cp);
        if (!cp) continue;
        std::string piece = utf8::Encode(cp);
        // Counts the text as it will be once the selection is replaced: limit 5, five characters,
        // two of them selected gives 5 - 2 + 1 = 4, which fits.
        if (characterLimit_ > 0 && utf8::CountCodepoints(text_) - utf8::CountCodepoints(selectedText()) + 1 >
                                       static_cast<size_t>(characterLimit_))
            continue;
        // The selection goes when the first character is accepted, so a paste made up of refused
        // characters leaves it alone. Deleting moves the caret, hence the new grapheme start.
        if (DeleteSelection() || !startKnown) {
            graphemeStart = utf8::PrevGrapheme(text_, caret_);
            startKnown = true;
        }
        text_.insert(caret_, piece);
        // A combining mark joins the letter before it; the caret stays after the whole grapheme.
        utf8::BoundaryNear b = utf8::GraphemeBoundaryFrom(text_, graphemeStart, caret_ + piece.size());
        caret_ = anchor_ = b.atOrAfter;
        graphemeStart = b.before;
        changed = true;
    }
    return changed;
}

// Takes a byte offset that is already on a grapheme boundary, as it is limited to the end but not
// snapped. With extend the anchor stays and the selection grows or shrinks.
void InputField::MoveCaret(size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
    ResetBlink();
    UpdateLabel();
}

bool InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return false;
    if (Insert(utf8)) {
        ResetBlink();
        UpdateLabel();
        onValueChanged_.Invoke(text_);
    }
    // True for a focused field even when each character was refused or the field is read-only.
    return true;
}

// A focused field claims all keys, including releases and those it has no use for. Cases that edit
// the text break out to the shared notification at the end; the others return directly.
bool InputField::OnKey(const UiKeyEvent& e) {
    if (!focused_) return false;
    if (!e.down) return true;
    bool ctrl = e.control;
    bool changed = false;
    switch (e.keyCode) {
    case UiKey::Backspace:
        if (readOnly_) break;
        // A selection is removed by itself; otherwise one grapheme goes, or with control
        // everything back to the start of the word.
        if (!DeleteSelection() && caret_ > 0) {
            size_t from = ctrl ? utf8::PrevWordStart(text_, caret_) : utf8::PrevGrapheme(text_, caret_);
            text_.erase(from, caret_ - from);
            caret_ = anchor_ = from;
        }
        changed = true;
        break;
    case UiKey::Delete:
        if (readOnly_) break;
        if (!DeleteSelection() && caret_ < text_.size()) {
            size_t to = ctrl ? utf8::NextWordEnd(text_, caret_) : utf8::NextGrapheme(text_, caret_);
            text_.erase(caret_, to - caret_);
        }
        changed = true;
        break;
    case UiKey::LeftArrow:
        // Without shift an arrow collapses the selection to its edge instead of stepping: with 2
        // to 5 selected, left goes to 2 and right to 5.
        if (hasSelection() && !e.shift) MoveCaret(std::min(caret_, anchor_), false);
        else MoveCaret(ctrl ? utf8::PrevWordStart(text_, caret_) : utf8::PrevGrapheme(text_, caret_), e.shift);
        return true;
    case UiKey::RightArrow:
        if (hasSelection() && !e.shift) MoveCaret(std::max(caret_, anchor_), false);
        else MoveCaret(ctrl ? utf8::NextWordEnd(text_, caret_) : utf8::NextGrapheme(text_, caret_), e.shift);
        return true;
    case UiKey::Home: MoveCaret(0, e.shift); return true;
    case UiKey::End: MoveCaret(text_.size(), e.shift); return true;
    case UiKey::UpArrow:
    case UiKey::DownArrow: {
        Text* t = textComponent_.get();
        // With one line, or no label to measure, up and down jump to the start and the end.
        if (!multiLine() || !t) {
            MoveCaret(e.keyCode == UiKey::UpArrow ? 0 : text_.size(), e.shift);
            return true;
        }
        Rect r = t->CaretRect(ToDisplay(caret_) - drawStart_);
        // Aims at the middle of the neighbouring line: a caret from 40 to 60 looks at 70 for up
        // and at 30 for down.
        float y = e.keyCode == UiKey::UpArrow ? r.yMax() + r.height * 0.5f : r.yMin() - r.height * 0.5f;
        MoveCaret(FromDisplay(t->ByteOffsetAt({r.x, y}) + drawStart_), e.shift);
        return true;
    }
    case UiKey::Return:
    case UiKey::KeypadEnter:
        // Return adds a line break in this one line type; elsewhere, or with control held, it
        // submits.
        if (lineType_ == LineType::MultiLineNewline && !ctrl) {
            if (Insert("\n")) changed = true;
            break;
        }
    {
        // A submit handler may close the dialog the field sits in, this field included.
        Handle<InputField> self = this;
        onSubmit_.Invoke(text_);
        // Submit listeners run while the field still has focus, and the end-edit event follows if
        // the field survived them.
        if (self) DeactivateInputField();
        return true;
    }
    case UiKey::Escape: {
        Handle<InputField> self = this;
        // Goes back to the text held when focus was gained. Listeners hear of the restored value
        // first and of the end of the edit second.
        if (text_ != original_) {
            text_ = original_;
            caret_ = anchor_ = text_.size();
            UpdateLabel();
            onValueChanged_.Invoke(text_);
        }
        if (self) DeactivateInputField();
        return true;
    }
    case UiKey::A:
        if (ctrl) {
            // Selects everything, with the anchor at the start and the caret at the end.
            anchor_ = 0;
            MoveCaret(text_.size(), true);
        }
        return true;
    case UiKey::C:
        // Password and Pin text is not copied, because the clipboard would receive the real
        // characters and not the asterisks.
        if (ctrl && hasSelection() && !masked()) UiClipboard::Set(selectedText());
        return true;
    case UiKey::X:
        if (ctrl && hasSelection() && !masked() && !readOnly_) {
            UiClipboard::Set(selectedText());
            DeleteSelection();
            changed = true;
        }
        break;
    case UiKey::V:
        // Pasted text goes through the same checks as typing, so a single line drops its line
        // breaks.
        if (ctrl && !readOnly_) changed = Insert(UiClipboard::Get());
        break;
    default: return true;
    }
    if (changed) {
        ResetBlink();
        UpdateLabel();
        onValueChanged_.Invoke(text_);
    }
    return true;
}

void InputField::ActivateInputField() {
    // The two flags stop re-entry: selecting the object below can lead back here through OnSelect.
    if (focused_ || activating_ || !isActiveAndEnabled() || !IsInteractable()) return;
    activating_ = true;
    focused_ = true;
    // Kept for Escape. The whole text starts out selected, so that typing replaces it.
    original_ = text_;
    anchor_ = 0;
    caret_ = text_.size();
    // Skipped when focus came from the selection itself, since the object is then already the
    // selected one.
    if (EventSystem::Current().currentSelectedGameObject() != gameObject())
        EventSystem::Current().SetSelectedGameObject(gameObject());
    activating_ = false;
    ResetBlink();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the end-edit event, so a listener that calls this method again returns at
    // once and the event fires once per edit.
    focused_ = false;
    anchor_ = caret_;
    drawStart_ = 0;
    UpdateLabel();
    onEndEdit_.Invoke(text_);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

// Switching off a field in the middle of an edit ends that edit, and its end-edit event still
// fires.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    // The field's width is only known once layout ran; the visible part of a long line depends on it.
    if (Text* t = textComponent_.get(); t && t->rectTransform()->rect().width != labelWidth_) UpdateLabel();
}

size_t InputField::PointerToByte(Vector2 screen) const {
    Text* t = textComponent_.get();
    // With no label the end of the text is the answer, and if the point cannot be converted the
    // caret stays where it is.
    if (!t) return text_.size();
    Vector2 local;
    if (!t->rectTransform()->ScreenPointToLocalPoint(screen, local)) return caret_;
    return FromDisplay(t->ByteOffsetAt(local) + drawStart_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Must be read before the base call, which can give the field focus.
    bool wasFocused = focused_;
    Selectable::OnPointerDown(e);
    if (!focused_) return;
    size_t at = PointerToByte(e.position);
    // The press that gives focus places the caret instead of keeping everything selected.
    if (e.clickCount >= 2 && wasFocused) {
        // Steps one grapheme on before looking back, so a click right before a word picks that
        // word: in "one two" offset 4 leads to 5, back to 4, and on to 7.
        anchor_ = utf8::PrevWordStart(text_, std::min(text_.size(), utf8::NextGrapheme(text_, at)));
        MoveCaret(utf8::NextWordEnd(text_, anchor_), true);
        return;
    }
    MoveCaret(at, false);
}

void InputField::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !focused_) return;
    // Keeps the anchor set by the press and moves just the caret, which is what makes a drag
    // select.
    MoveCaret(PointerToByte(e.position), true);
}

void InputField::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !focused_) return;
    MoveCaret(PointerToByte(e.position), true);
}

bool InputField::masked() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }

std::string InputField::DisplayText() const {
    if (!masked()) return text_;
    // One single-byte asterisk per grapheme makes a byte offset in the masked text equal to a
    // grapheme index, which the two conversions below rely on.
    return std::string(utf8::CountGraphemes(text_), '*');
}

// Converts an offset in text_ to one in the shown text: after a two-byte "é", 2 becomes 1 when
// masked.
size_t InputField::ToDisplay(size_t byte) const {
    if (!masked()) return byte;
    return utf8::CountGraphemes(std::string_view(text_).substr(0, byte));
}

// The way back: the display offset picks the grapheme boundary with that index, and anything past
// the last one means the end.
size_t InputField::FromDisplay(size_t byte) const {
    if (!masked()) return std::min(byte, text_.size());
    auto bounds = utf8::GraphemeBoundaries(text_);
    return byte < bounds.size() ? bounds[byte] : text_.size();
}

// Rebuilds what the label shows from the text, caret and width. For a single line it moves the
// visible window as little as the caret requires, starting from the previous drawStart_.
void InputField::UpdateLabel() {
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
    Text* t = textComponent_.get();
    if (!t) return;
    std::string display = DisplayText();
    // Remembered so that Update can notice a different width and call this again.
    labelWidth_ = t->rectTransform()->rect().width;
    if (multiLine()) {
        drawStart_ = 0;
        t->SetText(display);
        return;
    }
    // A single line scrolls so that the caret stays inside the field.
    const UiFontMetrics& m = UiFontMetrics::Current();
    float width = labelWidth_;
    // Before layout there is no width to fit into, so the whole text is set for now.
    if (width <= 0.0f) {
        drawStart_ = 0;
        t->SetText(display);
        return;
    }
    const float size = static_cast<float>(t->fontSize());
    const UiFontStyle style = t->fontStyle();
    auto widthOf = [&](size_t from, size_t to) {
        return m.Advance(std::string_view(display).substr(from, to - from), size, style);
    };
    // Found once: a long pasted text must not cost a scan of the whole text per grapheme stepped.
    const std::vector<size_t> bounds = utf8::GraphemeBoundaries(display);
    // Gives the index in bounds of the first boundary at or after a byte offset.
    auto firstBoundaryFrom = [&](size_t byte) {
        return static_cast<size_t>(std::lower_bound(bounds.begin(), bounds.end(), byte) - bounds.begin());
    };
    size_t caret = ToDisplay(caret_);
    // The text may have become shorter than the old window start.
    drawStart_ = std::min(drawStart_, display.size());
    // A caret left of the window pulls the start back to itself.
    if (caret < drawStart_) drawStart_ = caret;
    if (widthOf(drawStart_, caret) > width) {
        // The first grapheme start from which the text up to the caret fits. The width only shrinks
        // as the start moves right, so halving finds it.
        size_t lo = firstBoundaryFrom(drawStart_ + 1), hi = firstBoundaryFrom(caret);
        // The upper end is the caret's own boundary, where the width is zero, so a fit exists.
        // With graphemes 10 wide, a width of 50 and the caret at 8, the search narrows 1..8 to 3.
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            if (widthOf(bounds[mid], caret) <= width)
                hi = mid;
            else
                lo = mid + 1;
        }
        drawStart_ = bounds[lo];
    }
    // Fill the field back up when text after the start was deleted.
    for (size_t k = firstBoundaryFrom(drawStart_); k > 0 && drawStart_ > 0; --k) {
        size_t prev = bounds[k - 1];
        // Stops once the rest of the text would no longer fit: with six graphemes of 10, a width
        // of 50 and start 3, the start moves back to 1.
        if (widthOf(prev, display.size()) > width) break;
        drawStart_ = prev;
    }
    size_t end = drawStart_;
    for (size_t k = firstBoundaryFrom(drawStart_ + 1); end < display.size() && k < bounds.size(); ++k) {
        size_t next = bounds[k];
        // Text that overflows is cut, but not before one grapheme past the caret is included, if
        // there is one.
        if (widthOf(drawStart_, next) > width && end > caret) break;
        end = next;
    }
    t->SetText(display.substr(drawStart_, end - drawStart_));
}

// Restarts the blink cycle, so the caret is visible right after a move or an edit.
void InputField::ResetBlink() { blinkStart_ = Time::realtimeSinceStartup(); }

bool InputField::caretVisible() const {
    // A selection hides the caret.
    if (!focused_ || hasSelection()) return false;
    if (blinkRate_ <= 0.0f) return true;
    // The rate is in blinks per second, with the caret shown for the first half of each: a rate of
    // 2 gives 0.25 seconds on and 0.25 off. Zero or less means a steady caret.
    double period = 1.0 / blinkRate_;
    double t = std::fmod(Time::realtimeSinceStartup() - blinkStart_, period);
    return t < period * 0.5;
}

}  // namespace vz::ui
