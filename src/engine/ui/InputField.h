#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vz::ui {

class Graphic;
class Text;
class InputFieldCaret;

// A field the player types into. While it has focus it takes every key, so nothing else in the
// interface and none of the game's hotkeys react (see EventSystem::isKeyboardCaptured). Text is
// UTF-8; the caret moves and deletes by whole graphemes (an accented letter, a CJK character), and
// positions given to and by the field count code points.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IKeyboardHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& text() const { return text_; }
    // Cut to the character limit and cleaned for the content type; runs onValueChanged on a change.
    void SetText(std::string_view text) { SetTextInternal(text, true); }
    void SetTextWithoutNotify(std::string_view text) { SetTextInternal(text, false); }

    // Most code points the text may hold; 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // May replace a typed code point or refuse it (return 0). Arguments: text, caret (code points), character.
    using Validator = std::function<char32_t(const std::string&, int, char32_t)>;
    void SetOnValidateInput(Validator v) { validator_ = std::move(v); }

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    Color caretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }
    Color selectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color c) { selectionColor_ = c; }
    float caretBlinkRate() const { return blinkRate_; }
    void SetCaretBlinkRate(float perSecond) { blinkRate_ = perSecond; }
    float caretWidth() const { return caretWidth_; }
    void SetCaretWidth(float w) { caretWidth_ = w; }

    // Caret and selection in code points; the selection runs from the anchor to the caret.
    int caretPosition() const;
    void SetCaretPosition(int cp);
    int selectionAnchorPosition() const;
    int selectionFocusPosition() const { return caretPosition(); }
    void SetSelection(int anchorCp, int focusCp);
    std::string selectedText() const;

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    // Every time the field loses focus (also after Return and Escape), with the final text.
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
    // Return in a single-line field (or a multi-line one that submits), before the end-edit event.
    UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

    bool isFocused() const { return focused_; }
    // Gives the field the keyboard and selects all of its text.
    void ActivateInputField();
    void DeactivateInputField();
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

    bool OnKey(const UiKeyEvent& e) override;
    bool OnTextInput(std::string_view utf8) override;
    bool capturesKeyboard() const override { return focused_; }

private:
    friend class InputFieldCaret;
    void SetTextInternal(std::string_view text, bool notify);
    bool Insert(std::string_view utf8);  // true when anything changed
    bool DeleteSelection();
    bool hasSelection() const { return caret_ != anchor_; }
    char32_t Validate(char32_t ch) const;
    std::string Clean(std::string_view s) const;
    void MoveCaret(size_t to, bool extend);
    size_t PointerToByte(Vector2 screen) const;
    void UpdateLabel();
    bool masked() const;
    std::string DisplayText() const;
    size_t ToDisplay(size_t byte) const;
    size_t FromDisplay(size_t byte) const;
    void ResetBlink();
    bool caretVisible() const;

    std::string text_;
    std::string original_;
    size_t caret_ = 0;   // bytes
    size_t anchor_ = 0;  // bytes
    size_t drawStart_ = 0;  // first shown byte of the display text (single line)
    float labelWidth_ = -1.0f;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    bool activating_ = false;
    Validator validator_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<InputFieldCaret> caretGraphic_;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    float blinkRate_ = 0.85f;
    float caretWidth_ = 1.0f;
    double blinkStart_ = 0.0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    UiEvent<const std::string&> onSubmit_;
};

}  // namespace vz::ui
