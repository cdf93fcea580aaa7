/*
 * Exercises the text input field from typing to focus, selection, scrolling and drawing. Most
 * tests send text and keys straight to the event system through Type() and Key(); the hotkey and
 * key repeat tests inject raw input and need the bridge installed and frames run before anything
 * arrives. SetUp builds a new field for each test, and it takes keys only once it has focus, by
 * ActivateInputField() or a click. Caret positions and limits count code points, while editing
 * moves over whole graphemes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/Hotkeys.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipboard.h"
#include "engine/ui/UiInputBridge.h"

namespace vz::ui {
namespace {

class InputFieldTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Null callbacks connect the clipboard to nothing outside the tests. What a test copies
        // can still be read back with Get().
        UiClipboard::Install(nullptr, nullptr);
        field = DefaultControls::CreateInputField(root, "hint");
        // The field covers x 100 to 400 and y 100 to 130. Clicks at (250, 115) and the label's
        // left edge at x 108 depend on this, so moving the field means recalculating them.
        RectTransform::Of(field->gameObject())->Place({0, 0}, {0, 0}, {100, 100}, {300, 30});
    }
public:
    // Public because the step lambdas call it through an InputFieldTest reference: a test class
    // derives from the fixture and may not reach protected members through a reference to the
    // base.
    void Type(const std::string& s) { events().ProcessTextInput(s); }
    // Shift comes before control, so Key(UiKey::C, false, true) is Ctrl+C.
    void Key(int code, bool shift = false, bool ctrl = false) {
        UiKeyEvent e;
        e.keyCode = code;
        e.shift = shift;
        e.control = ctrl;
        events().ProcessKey(e);
    }

protected:
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, EditsWholeGraphemesOfUtf8Text) {
    field->ActivateInputField();
    // The steps run in order on one field, and each starts from the text and caret the previous
    // one left. Inserting or removing a step changes what the later ones must expect.
    struct Step {
        std::function<void(InputFieldTest&)> act;
        const char* text;
        int caret;  // code points
    };
    const std::string combining = "e\xCC\x81";  // e + combining acute: two code points, one grapheme
    // Some literals are split, as in "\xA9" "e", because a hex escape takes in all hex digits that
    // follow and would swallow the letter e. Example of the caret count: after the combining e is
    // typed behind two code points the caret is at 4, and one LeftArrow brings it to 2, over
    // letter and accent together. Shift+End selects both letters, so the next typed character
    // replaces them.
    const Step steps[] = {
        {[](InputFieldTest& t) { t.Type("a\xC3\xA9"); }, "a\xC3\xA9", 2},
        {[](InputFieldTest& t) { t.Type("日本"); }, "a\xC3\xA9日本", 4},
        {[](InputFieldTest& t) { t.Key(UiKey::LeftArrow); }, "a\xC3\xA9日本", 3},
        {[](InputFieldTest& t) { t.Key(UiKey::Backspace); }, "a\xC3\xA9本", 2},
        {[&](InputFieldTest& t) { t.Type(combining); }, "a\xC3\xA9" "e\xCC\x81本", 4},
        {[](InputFieldTest& t) { t.Key(UiKey::LeftArrow); }, "a\xC3\xA9" "e\xCC\x81本", 2},
        {[](InputFieldTest& t) { t.Key(UiKey::RightArrow); }, "a\xC3\xA9" "e\xCC\x81本", 4},
        {[](InputFieldTest& t) { t.Key(UiKey::Backspace); }, "a\xC3\xA9本", 2},
        {[](InputFieldTest& t) { t.Key(UiKey::Delete); }, "a\xC3\xA9", 2},
        {[](InputFieldTest& t) { t.Key(UiKey::Home); }, "a\xC3\xA9", 0},
        {[](InputFieldTest& t) { t.Key(UiKey::LeftArrow); }, "a\xC3\xA9", 0},
        {[](InputFieldTest& t) { t.Key(UiKey::Backspace); }, "a\xC3\xA9", 0},
        {[](InputFieldTest& t) { t.Key(UiKey::End, true); }, "a\xC3\xA9", 2},
        {[](InputFieldTest& t) { t.Type("语"); }, "语", 1},
        {[](InputFieldTest& t) { t.Type(" hello world"); }, "语 hello world", 13},
        {[](InputFieldTest& t) { t.Key(UiKey::Backspace, false, true); }, "语 hello ", 8},
        {[](InputFieldTest& t) { t.Key(UiKey::LeftArrow, false, true); }, "语 hello ", 2},
        // A mark or a flag's second half typed on its own joins what stands before it.
        {[](InputFieldTest& t) { t.Key(UiKey::End), t.Type("e"); }, "语 hello e", 9},
        {[](InputFieldTest& t) { t.Type("\xCC\x81"); }, "语 hello e\xCC\x81", 10},
        {[](InputFieldTest& t) { t.Key(UiKey::LeftArrow); }, "语 hello e\xCC\x81", 8},
        {[](InputFieldTest& t) { t.Key(UiKey::End), t.Type("🇫"), t.Type("🇷"); }, "语 hello e\xCC\x81🇫🇷", 12},
        {[](InputFieldTest& t) { t.Type("🇩🇪"); }, "语 hello e\xCC\x81🇫🇷🇩🇪", 14},
        {[](InputFieldTest& t) { t.Key(UiKey::Backspace); }, "语 hello e\xCC\x81🇫🇷", 12},
        // A letter typed before a lone mark takes the mark in; the caret lands after both.
        {[&](InputFieldTest& t) {
             field->SetText("\xCC\x81x");
             // SetText alone does not fix where typing goes on, so the caret is put before the
             // mark explicitly.
             field->SetCaretPosition(0);
             t.Type("e");
         },
         "e\xCC\x81x", 2},
    };
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(field->text(), s.text) << s.text;
        EXPECT_EQ(field->caretPosition(), s.caret) << s.text;
    }
    // The label shows the text, the caret stands between whole graphemes.
    EXPECT_EQ(field->textComponent()->text(), "e\xCC\x81x");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->SetCharacterLimit(5);
    field->ActivateInputField();
    // Six characters of three bytes or less: the first five fit and the sixth is dropped, which a
    // limit in bytes would not give.
    Type("日本語です!");
    EXPECT_EQ(field->text(), "日本語です");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    // Replacing a selection makes room.
    field->SetSelection(1, 3);
    Type("XYZ");
    EXPECT_EQ(field->text(), "aXYde");
    // Cutting never splits a grapheme: the limit falls inside e + accent, so both go.
    field->SetCharacterLimit(2);
    // Three code points against a limit of 2. A plain cut would leave "ae" without its accent.
    field->SetText("ae\xCC\x81");
    EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, ContentTypesAcceptOnlyTheirCharacters) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* text;
    };
    // The filters depend on what is already in the field. A minus is taken only at the start, so
    // "-12a3-" gives "-123"; a second point, a doubled dot or a second @ is refused. Names get a
    // capital at the start of a word, but not after an apostrophe, and a doubled space becomes
    // one.
    const Case cases[] = {
        {InputField::ContentType::Standard, "a\nb\tc", "abc"},
        {InputField::ContentType::IntegerNumber, "-12a3-", "-123"},
        {InputField::ContentType::DecimalNumber, "-1.2.3,4", "-1.234"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Alphanumeric, "ab-c d1\xC3\xA9", "abcd1\xC3\xA9"},
        {InputField::ContentType::Name, "john o'neil  smith", "John O'neil Smith"},
        {InputField::ContentType::Name, "\xC3\xA9mile zola", "\xC3\x89mile Zola"},
        {InputField::ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        // Empties the field so that the characters of the previous case do not influence the
        // filter.
        field->SetText("");
        field->ActivateInputField();
        // One character at a time, as typing delivers them.
        std::string s = c.typed;
        for (size_t i = 0; i < s.size();) {
            // Finds the length of one UTF-8 character: bytes of the form 10xxxxxx continue the one
            // before. For \xC3\xA9 this gives 2, so the field never receives half a character.
            size_t n = 1;
            while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
            Type(s.substr(i, n));
            i += n;
        }
        EXPECT_EQ(field->text(), c.text) << c.typed;
        field->DeactivateInputField();
    }
    // Masked types show stars, one per grapheme, and keep the text out of the clipboard.
    field->SetContentType(InputField::ContentType::Password);
    // Five bytes but four graphemes, hence four stars.
    field->SetText("p\xC3\xA4ss");
    EXPECT_EQ(field->textComponent()->text(), "****");
    // Activating selects the whole text, so Ctrl+C has something it could copy. The empty
    // clipboard therefore shows that the masked field refused.
    field->ActivateInputField();
    Key(UiKey::C, false, true);
    EXPECT_EQ(UiClipboard::Get(), "");
}

TEST_F(InputFieldTest, ReportsChangesEndOfEditAndSubmit) {
    // One list for each event, so that a report too many shows up as well as one missing.
    std::vector<std::string> changed, ended, submitted;
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
    field->onSubmit().AddListener([&](const std::string& s) { submitted.push_back(s); });
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    Type("a");
    Type("b");
    Key(UiKey::LeftArrow);  // moving the caret is no change
    // Return in a single-line field submits, ends the edit and gives up the focus.
    Key(UiKey::Return);
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "ab"}));
    EXPECT_EQ(submitted, std::vector<std::string>{"ab"});
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});
    EXPECT_FALSE(field->isFocused());
    // Escape puts back what the field held when it got focus.
    field->ActivateInputField();  // selects everything; End keeps it
    Key(UiKey::End);
    Type("c");
    // Restoring the text counts as a change and ends the edit, but submits nothing: "abc" and then
    // "ab" are reported, and submitted stays at one entry.
    Key(UiKey::Escape);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"ab", "ab"}));
    EXPECT_EQ(submitted.size(), 1u);
    field->SetText("xyz");
    // Setting the same text again reports nothing. Together with the silent call below, the three
    // calls add one entry, from four to five.
    field->SetText("xyz");
    field->SetTextWithoutNotify("q");
    EXPECT_EQ(changed.back(), "xyz");
    EXPECT_EQ(changed.size(), 5u);
    // Keys without focus do nothing to it.
    Type("zzz");
    EXPECT_EQ(field->text(), "q");
}

TEST_F(InputFieldTest, AFieldItsOwnHandlerClosesIsLeftAlone) {
    // Return submits and Escape puts back the empty text: either handler closes the dialog.
    for (int key : {UiKey::Return, UiKey::Escape}) {
        SCOPED_TRACE(key);
        RectTransform* dialog = RectTransform::Create("Dialog", root);
        InputField* f = DefaultControls::CreateInputField(dialog, "name");
        // Captures the pointer by value, since the handler outlives this loop step's locals in
        // principle and destroys the very field that is calling it.
        auto close = [dialog](const std::string&) { DestroyImmediate(dialog->gameObject()); };
        // Typing "a" reports a change too, so this one must wait for the empty text that Escape
        // restores. Closing at the first change would leave Escape untested.
        auto closeWhenEmpty = [dialog](const std::string& s) {
            if (s.empty()) DestroyImmediate(dialog->gameObject());
        };
        if (key == UiKey::Return)
            f->onSubmit().AddListener(close);
        else
            f->onValueChanged().AddListener(closeWhenEmpty);
        f->ActivateInputField();
        Type("a");
        Key(key);
        EXPECT_EQ(GameObject::Find("Dialog"), nullptr);
        // The destroyed field must have let go of the keyboard, or keys would go on being held
        // back from the rest of the program.
        EXPECT_FALSE(events().isKeyboardCaptured());
        // Has no expectation of its own: it must simply run without reaching the destroyed field.
        Type("b");
    }
}

TEST_F(InputFieldTest, FocusFollowsThePointerAndSwallowsKeys) {
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
    field->SetText("hello");
    // "hello" is 5 * 9 = 45 wide and starts at x 108, so it ends at 153, well left of the click.
    events().Click({250, 115});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(events().isKeyboardCaptured());
    // The click landed right of the text: the caret goes to its end; one between the second and
    // third 9-wide letter puts it there.
    EXPECT_EQ(field->caretPosition(), 5);
    // x 128 is two pixels past the boundary between the second and third letter at 126, and the
    // caret goes to the nearer boundary.
    events().Click({108 + 9 * 2 + 2, 115});
    EXPECT_EQ(field->caretPosition(), 2);

    struct Watcher : Component, IGuiHandler {
        int keys = 0;
        void OnGUI() override {
            // OnGUI is also called for layout and repaint, so only key events are counted.
            if (GuiEvent::current()->type == GuiEventType::KeyDown) ++keys;
        }
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    Frames(1);  // the interface pass visits started components
    UiKeyEvent g;
    g.keyCode = 'g';
    // A true result means the key was used. The focused field takes it, so the interface pass does
    // not show it to the watcher.
    EXPECT_TRUE(events().ProcessKey(g));
    EXPECT_EQ(watcher->keys, 0);

    // Clicking empty space takes the focus away. The edit ends with a report although the text was
    // never changed.
    events().Click({900, 600});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(events().isKeyboardCaptured());
    EXPECT_EQ(ended, std::vector<std::string>{"hello"});
    // Without a focused field the same key reaches the watcher. The result is still false, because
    // the watcher only counts and does not use the key.
    EXPECT_FALSE(events().ProcessKey(g));
    EXPECT_EQ(watcher->keys, 1);
}

TEST_F(InputFieldTest, SelectionCopyCutAndPaste) {
    field->ActivateInputField();
    Type("hello");
    Key(UiKey::A, false, true);
    EXPECT_EQ(field->selectedText(), "hello");
    Key(UiKey::C, false, true);
    EXPECT_EQ(UiClipboard::Get(), "hello");
    // Drops the selection and goes to the end. Without this the paste would replace the selected
    // "hello" and not add to it.
    Key(UiKey::End);
    Key(UiKey::V, false, true);
    EXPECT_EQ(field->text(), "hellohello");
    // Five steps with Shift from caret 10 back to 5 select the second "hello", which the cut then
    // removes.
    for (int i = 0; i < 5; ++i) Key(UiKey::LeftArrow, true);
    EXPECT_EQ(field->selectedText(), "hello");
    Key(UiKey::X, false, true);
    EXPECT_EQ(field->text(), "hello");
    // Pasted lines join into one line in a single-line field.
    UiClipboard::Set("a\nb");
    Key(UiKey::V, false, true);
    EXPECT_EQ(field->text(), "helloab");
    // A read-only field can be selected and copied from, never changed.
    field->SetReadOnly(true);
    Type("zz");
    Key(UiKey::Backspace);
    EXPECT_EQ(field->text(), "helloab");
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInView) {
    // The label is 284 wide at 9 per letter: 31 letters fit.
    field->ActivateInputField();
    std::string digits;
    // Repeating digits make a window that is off by one letter visible as different text.
    for (int i = 0; i < 40; ++i) digits += static_cast<char>('0' + i % 10);
    Type(digits);
    // A reference into the label, so it has to be compared before the next key changes what is
    // shown.
    const std::string& shown = field->textComponent()->text();
    EXPECT_EQ(shown.size(), 31u);
    // With the caret at the end the last 31 of 40 letters are visible, so the first 40 - 31 = 9
    // are scrolled out.
    EXPECT_EQ(shown, digits.substr(9));
    Key(UiKey::Home);
    EXPECT_EQ(field->textComponent()->text(), digits.substr(0, 31));
    // The caret and the selection are drawn on top of the field, where the label puts them.
    Key(UiKey::RightArrow, true);
    UiDrawList list;
    UiSystem::Instance().BuildDrawList(list);
    int selectionQuads = 0;
    for (const auto& c : list.commands())
        if (dynamic_cast<const InputFieldCaret*>(c.source)) {
            ++selectionQuads;
            Rect b = list.Bounds(c);
            // The selected letter is the first one shown: it starts at the label's left edge, x
            // 108, and is one letter, 9, wide.
            EXPECT_NEAR(b.x, 108, 1e-3f);
            EXPECT_NEAR(b.width, 9, 1e-3f);
        }
    EXPECT_EQ(selectionQuads, 1);
}

TEST_F(InputFieldTest, MultiLineFieldsTakeReturnAsANewLine) {
    field->SetLineType(InputField::LineType::MultiLineNewline);
    // Makes the field tall enough for more than one line.
    RectTransform::Of(field->gameObject())->SetSizeDelta({300, 100});
    field->ActivateInputField();
    Type("one");
    Key(UiKey::Return);
    Type("two");
    EXPECT_EQ(field->text(), "one\ntwo");
    EXPECT_TRUE(field->isFocused());
    // The caret is behind "two", at 7. One line up in the same column is the end of "one", at 3,
    // just before the newline.
    Key(UiKey::UpArrow);
    EXPECT_EQ(field->caretPosition(), 3);
    Key(UiKey::DownArrow);
    EXPECT_EQ(field->caretPosition(), 7);
    // Plain Return adds a line here, so Ctrl+Return is the key that ends the edit.
    Key(UiKey::Return, false, true);
    EXPECT_FALSE(field->isFocused());
}

// Stands for game code that polls hotkeys once a frame in Update, which is why the test has to run
// a frame before reading the counters.
class HotkeyCounter : public Component {
public:
    void Update() override {
        if (Hotkeys::GetKeyDown(KeyCode::G)) ++g;
        if (Hotkeys::GetKeyDown(KeyCode::Return)) ++enter;
    }
    int g = 0, enter = 0;
};

TEST_F(InputFieldTest, GameHotkeysStayQuietWhileAFieldHasTheKeyboard) {
    UiInputBridge::Install();
    auto& input = InputSystem::Instance();
    auto* hotkeys = GameObject::Create("Hotkeys")->AddComponent<HotkeyCounter>();
    auto key = [&](InputEvent::Type type, KeyCode k) {
        InputEvent e;
        e.type = type;
        e.key = k;
        input.Inject(e);
    };
    // Key presses and the text they produce are separate events. The test injects both for a typed
    // letter, since hotkeys look at the first and the field at the second.
    auto text = [&](const char* s) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = s;
        input.Inject(e);
    };
    auto mouse = [&](InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.position = {250, 115};
        e.hasPosition = true;
        input.Inject(e);
    };
    key(InputEvent::Type::KeyDown, KeyCode::G);
    text("g");
    // Nothing has focus yet, so the key counts as a hotkey and the text goes nowhere.
    Frames(1);
    EXPECT_EQ(hotkeys->g, 1);
    EXPECT_EQ(field->text(), "");

    mouse(InputEvent::Type::MouseMove);
    mouse(InputEvent::Type::MouseDown);
    Frames(1);
    mouse(InputEvent::Type::MouseUp);
    // G must be released before it is pressed again, or the next KeyDown would not be a new press.
    key(InputEvent::Type::KeyUp, KeyCode::G);
    Frames(1);
    ASSERT_TRUE(field->isFocused());
    key(InputEvent::Type::KeyDown, KeyCode::G);
    text("g");
    Frames(1);
    EXPECT_EQ(field->text(), "g");
    // The count is unchanged: the letter went into the field and not to the hotkeys.
    EXPECT_EQ(hotkeys->g, 1);

    // The Return that ends the edit is no hotkey either.
    key(InputEvent::Type::KeyUp, KeyCode::G);
    key(InputEvent::Type::KeyDown, KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    // The field has lost the focus by the end of this frame, yet the key that did it must still be
    // kept from the game.
    EXPECT_EQ(hotkeys->enter, 0);
    key(InputEvent::Type::KeyUp, KeyCode::Return);
    key(InputEvent::Type::KeyDown, KeyCode::G);
    Frames(1);
    // With the field closed the hotkeys work again, so the count goes from 1 to 2.
    EXPECT_EQ(hotkeys->g, 2);
    UiInputBridge::Uninstall();
}

TEST_F(InputFieldTest, HeldEditingKeysRepeat) {
    UiInputBridge::Install();
    field->SetText("abcdefghij");
    field->ActivateInputField();
    // Activating selects everything. Setting the caret afterwards drops the selection, so
    // Backspace removes one letter and not the whole text.
    field->SetCaretPosition(10);
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = KeyCode::Backspace;
    // Only one KeyDown is injected. The later deletions have to come from the key being held while
    // frames pass.
    InputSystem::Instance().Inject(down);
    Frames(1);
    EXPECT_EQ(field->text(), "abcdefghi");
    // Held: nothing for half a second, then thirty a second.
    Frames(29);
    EXPECT_EQ(field->text(), "abcdefghi");
    Frames(6);
    // Nine letters were left, so fewer than 8 means at least two repeats within six frames. The
    // bound leaves the exact frame of a repeat open.
    EXPECT_LT(field->text().size(), 8u);
    // A copy of the press with only the type changed, so the release is sure to name the same key.
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    InputSystem::Instance().Inject(up);
    Frames(1);
    std::string after = field->text();
    // Longer than the wait before the first repeat, so a key still taken as held would show.
    Frames(40);
    EXPECT_EQ(field->text(), after);
    UiInputBridge::Uninstall();
}

}  // namespace
}  // namespace vz::ui
