/*
 * Drives the UI widgets and checks the state they end in. Widgets are added to boxes or labels
 * under the fixture's root, then called directly or fed pointer and key events, with frames run
 * where a widget has to start, read input or wait. Screen size, time scale, term source and
 * language are shared state that outlives a test, so changes to them are undone in a tear-down or
 * at the end of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiScreen.h"
#include "WidgetFixture.h"
#include "ui/AndroidTextPatch.h"
#include "ui/FontChangerManager.h"
#include "ui/HyperTextLocalizer.h"
#include "ui/LocalizedLabel.h"
#include "ui/ScriptLocalization.h"
#include "ui/TermFiles.h"
#include "ui/widgets/AutoHideOnEnable.h"
#include "ui/widgets/DisableOnSpaceEsc.h"
#include "ui/widgets/FlexibleResizeHandler.h"
#include "ui/widgets/ManualCanvasScaler.h"
#include "ui/widgets/RightButtonEvent.h"
#include "ui/widgets/ShowTooltip.h"
#include "ui/widgets/TooltipComponent.h"
#include "ui/widgets/TooltipShower.h"

namespace vz::game {
namespace {

class WidgetsTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        terms = {{"Grid", "Raster"}};
    }
    void TearDown() override {
        // The hover delay test ends with the scale still at 0, so it is put back here, where an
        // early return from a test cannot skip it.
        Time::SetTimeScale(1.0f);
        WidgetTest::TearDown();
    }
    ui::RectTransform* Box(const char* name, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
        ui::RectTransform* rt = ui::RectTransform::Create(name, root);
        rt->Place(anchor, pivot, pos, size);
        return rt;
    }

};

TEST_F(WidgetsTest, HoverDelayCountsRealTimeAlsoWhilePaused) {
    auto* quick = Box("Quick", {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50})->gameObject()->AddComponent<ShowTooltip>();
    quick->tooltipText = "Grid";
    // A delay this short counts as none: Enter shows the tip itself, with no frame run in between.
    quick->delay = 0.005f;
    quick->Enter();
    EXPECT_TRUE(quick->showing);
    EXPECT_TRUE(TipShowing());
    EXPECT_EQ(tooltips->tooltip->GetComponentInChildren<ui::Text>(true)->text(), "Raster");
    quick->Exit();
    EXPECT_FALSE(TipShowing());

    auto* slow = Box("Slow", {0, 0}, {0.5f, 0.5f}, {300, 100}, {50, 50})->gameObject()->AddComponent<ShowTooltip>();
    slow->tooltipText = "Grid";
    slow->delay = 0.5f;
    Time::SetTimeScale(0.0f);
    slow->Enter();
    EXPECT_FALSE(slow->showing);
    Frames(27, 1.0 / 60.0);  // 0.45 s
    EXPECT_FALSE(slow->showing);
    // Together with the 27 frames above this makes 31/60 = 0.517 s, just past the delay of 0.5 s.
    // The scale is 0, so only unscaled time can have brought the tip up.
    Frames(4, 1.0 / 60.0);
    EXPECT_TRUE(slow->showing) << "half a second of real time, game paused";
    Frames(300, 1.0 / 60.0);
    EXPECT_TRUE(TipShowing()) << "hover tooltips do not hide by themselves";
    slow->Exit();
    EXPECT_FALSE(slow->showing);
    EXPECT_FALSE(slow->inside);
}

TEST_F(WidgetsTest, AutoHideWaitsGameTimeAndRestartsOnReset) {
    tooltips->ShowTooltipAt("Hi", {300, 300}, true);
    Time::SetTimeScale(0.0f);
    Frames(240);
    EXPECT_TRUE(TipShowing()) << "the wait stands still while paused";
    Time::SetTimeScale(1.0f);
    Frames(90);
    EXPECT_TRUE(TipShowing());
    tooltips->ShowTooltipAt("Again", {300, 300}, true);  // restarts the wait
    // The tip still stands 180 running frames after the first call and is gone 130 after the
    // second, which shows that the wait counts from the latest call and not from the first.
    Frames(90);
    EXPECT_TRUE(TipShowing());
    Frames(40);
    EXPECT_FALSE(TipShowing());
    // Shown without auto-hide, it stays.
    tooltips->ShowTooltip("Stay", false);
    // Longer than the 130 frames within which the auto-hiding tip above went away.
    Frames(200);
    EXPECT_TRUE(TipShowing());
}

TEST_F(WidgetsTest, OlderHoverTooltipAppearsAfterASecondOfGameTime) {
    ui::Image* tip = ui::DefaultControls::CreateImage(root, "Tip");
    ui::DefaultControls::CreateText(tip->rectTransform(), "", "Label");
    auto* shower = Box("Hover", {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50})->gameObject()->AddComponent<TooltipShower>();
    shower->toolTip = tip->gameObject();
    // The widget prepares its label once it runs: after this frame the empty text has become the
    // default one and the label is switched off.
    Frames(1);
    ui::Text* label = tip->gameObject()->GetComponentInChildren<ui::Text>(true);
    EXPECT_EQ(label->text(), "Tooltip Text");
    EXPECT_FALSE(label->enabled());
    shower->OnPointerEnter();
    // 55 frames are too few and 65 are enough, which brackets the wait of one second without
    // depending on the exact frame.
    Frames(55);
    EXPECT_FALSE(label->enabled());
    Frames(10);
    EXPECT_TRUE(label->enabled());
    EXPECT_TRUE(tip->enabled());
    shower->OnPointerExit();
    EXPECT_FALSE(label->enabled());
    // Leaving clears the time gathered so far, so the next hover has to wait the full second
    // again.
    EXPECT_EQ(shower->accumulator, 0.0f);
}

// The eight handles with a centred and a corner pivot: the fixed edges stay, the size follows the
// drag within the limits.
TEST_F(WidgetsTest, ResizeHandlesKeepTheirFixedEdges) {
    using T = FlexibleResizeHandler::HandlerType;
    // A fixed flag marks an edge that must not move. Where both edges of an axis are fixed, the
    // size on that axis stays as it was. Screen y grows upwards: for BottomLeft the left edge
    // moves 30 to the right and the bottom edge 20 up, so 200 x 100 becomes 170 x 80.
    struct Case {
        T type;
        float wantW, wantH;
        bool leftFixed, rightFixed, bottomFixed, topFixed;
    };
    // A drag of (+30, +20) from 200 x 100.
    const Case cases[] = {
        {T::TopRight, 230, 120, true, false, true, false},  {T::Right, 230, 100, true, false, true, true},
        {T::BottomRight, 230, 80, true, false, false, true}, {T::Bottom, 200, 80, true, true, false, true},
        {T::BottomLeft, 170, 80, false, true, false, true}, {T::Left, 170, 100, false, true, true, true},
        {T::TopLeft, 170, 120, false, true, true, false},   {T::Top, 200, 120, true, true, true, false},
    };
    // A rectangle grows about its pivot. With a centred pivot, 30 more in width would push both
    // sides out by 15, so the handler has to move the window as well to hold the fixed edge. With
    // the pivot in the lower left corner, it is the left and bottom handles that need such a
    // shift.
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0.0f, 0.0f}}) {
        for (const Case& c : cases) {
            ui::RectTransform* target = Box("Window", {0.5f, 0.5f}, pivot, {-100, 50}, {200, 100});
            // No frame runs in this loop, so the layout is brought up to date by hand before each
            // screen rectangle is read.
            ui::Canvas::ForceUpdateCanvases();
            const Rect before = target->ScreenRect();
            auto* handle = Box("Handle", {0, 0}, {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<FlexibleResizeHandler>();
            handle->Type = c.type;
            handle->Target = target;
            handle->Resize({30, 20});
            ui::Canvas::ForceUpdateCanvases();
            const Rect after = target->ScreenRect();
            const std::string what = std::to_string(static_cast<int>(c.type)) + " pivot " + std::to_string(pivot.x);
            EXPECT_NEAR(after.width, c.wantW, 0.01f) << what;
            EXPECT_NEAR(after.height, c.wantH, 0.01f) << what;
            if (c.leftFixed) {
                EXPECT_NEAR(after.xMin(), before.xMin(), 0.01f) << what;
            }
            if (c.rightFixed) {
                EXPECT_NEAR(after.xMax(), before.xMax(), 0.01f) << what;
            }
            if (c.bottomFixed) {
                EXPECT_NEAR(after.yMin(), before.yMin(), 0.01f) << what;
            }
            if (c.topFixed) {
                EXPECT_NEAR(after.yMax(), before.yMax(), 0.01f) << what;
            }
            DestroyImmediate(target->gameObject());
            DestroyImmediate(handle->gameObject());
        }
    }
}

TEST_F(WidgetsTest, ResizeStaysWithinTheLimitsAndIgnoresAnUnknownHandle) {
    ui::RectTransform* target = Box("Window", {0, 0}, {0.5f, 0.5f}, {640, 360}, {200, 100});
    auto* handle = Box("Handle", {0, 0}, {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<FlexibleResizeHandler>();
    handle->Target = target;
    handle->Type = FlexibleResizeHandler::HandlerType::TopRight;
    // 200 - 1000 and 100 - 1000 are both below the lower limit, so each side stops at 50. The next
    // drag starts from there: 50 + 5000 is cut to 800.
    handle->Resize({-1000, -1000});
    EXPECT_EQ(target->size(), Vector2(50, 50));
    handle->Resize({5000, 5000});
    EXPECT_EQ(target->size(), Vector2(800, 800));
    handle->Type = FlexibleResizeHandler::HandlerType::Right;
    handle->Resize({-100, 300});
    EXPECT_EQ(target->size(), Vector2(700, 800)) << "a right handle leaves the height alone";

    LogCapture capture;
    // The cast makes a value outside the eight handles. Resize then logs an error that names the
    // number and leaves the size untouched.
    handle->Type = static_cast<FlexibleResizeHandler::HandlerType>(9);
    handle->Resize({10, 10});
    EXPECT_EQ(target->size(), Vector2(700, 800));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "type 9"));
}

TEST_F(WidgetsTest, ResizeHandleFollowsDragsThroughItsEventTrigger) {
    ui::RectTransform* target = Box("Window", {0, 0}, {0.5f, 0.5f}, {640, 360}, {200, 100});
    ui::RectTransform* grip = Box("Grip", {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 40});
    grip->gameObject()->AddComponent<ui::Image>();
    auto* handle = grip->gameObject()->AddComponent<FlexibleResizeHandler>();
    handle->Target = target;
    handle->Type = FlexibleResizeHandler::HandlerType::Right;
    // The handle sets up its event trigger when it starts, so a frame has to pass before the
    // pointer can drag it.
    Frames(1);
    ASSERT_TRUE(handle->_eventTrigger);
    // The drag begins at the centre of the grip and covers 60 pixels in six steps. The canvas
    // scale is 1, so the steps add up to 60 units and the width goes from 200 to 260.
    ui::EventSystem::Current().DragPointer({100, 100}, {160, 100}, 6);
    EXPECT_NEAR(target->size().x, 260.0f, 0.01f);
}

TEST_F(WidgetsTest, CanvasScaleBySizeOfTheScreen) {
    // The scale is 0.32 per inch up to 5 inches and stays at 1.6 above that: 2.5 x 0.32 = 0.8 and
    // 4 x 0.32 = 1.28, while 7 inches get no more than 5 do.
    const std::pair<float, float> table[] = {{4.0f, 1.28f}, {5.0f, 1.6f}, {7.0f, 1.6f}, {2.5f, 0.8f}};
    for (auto [inches, scale] : table) EXPECT_NEAR(ManualCanvasScaler::ScaleForDiagonal(inches), scale, 1e-5f) << inches;
    // 800 x 480 is 932.95 pixels across: at 233.24 dots per inch a 4-inch phone.
    ui::UiScreen::SetSize(800, 480);
    ui::UiScreen::SetDpi(233.238f);
    ui::Canvas* touch = ui::Canvas::Create("Touch");
    touch->gameObject()->AddComponent<ManualCanvasScaler>();
    // The capture has to exist before the frame in which the scaler starts, as that is when it
    // logs the screen's figures.
    LogCapture capture;
    Frames(1);
    EXPECT_NEAR(touch->scaleFactor(), 1.28f, 1e-3f);
    EXPECT_TRUE(capture.Contains("Screen DPI: "));
    EXPECT_TRUE(capture.Contains("Screen diagonal inches"));
}

TEST_F(WidgetsTest, RightButtonAndSpaceEscSwitchOff) {
    auto* right = Box("Right", {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50})->gameObject()->AddComponent<RightButtonEvent>();
    int downs = 0, ups = 0;
    right->onRightDown.AddListener([&] { ++downs; });
    right->onRightUp.AddListener([&] { ++ups; });
    // Injected events take effect in the next frame, so each group of them is followed by
    // Frames(1) before anything is checked.
    auto inject = [](InputEvent::Type type, int button, KeyCode key = KeyCode::None) {
        InputEvent e;
        e.type = type;
        e.button = button;
        e.key = key;
        InputSystem::Instance().Inject(e);
    };
    inject(InputEvent::Type::MouseDown, 1);
    inject(InputEvent::Type::MouseUp, 1);
    Frames(1);
    EXPECT_EQ(downs + ups, 0) << "only while the pointer is over";
    // Set directly because no pointer movement is injected in this test. It is the only difference
    // from the first round, which counted nothing.
    right->isOver = true;
    inject(InputEvent::Type::MouseDown, 1);
    inject(InputEvent::Type::MouseUp, 1);
    Frames(1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1) << "both in the same frame";

    GameObject* hint = Box("Hint", {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50})->gameObject();
    hint->AddComponent<DisableOnSpaceEsc>();
    inject(InputEvent::Type::KeyDown, 0, KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(hint->activeSelf()) << "a press is not enough";
    // The release of the key is what switches the object off.
    inject(InputEvent::Type::KeyUp, 0, KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(WidgetsTest, LocalisingLabelsFollowTheLanguageAndHyperTextKeepsItsFirstText) {
    Localization& loc = Localization::Shared();
    loc.SetLanguageTerms("English", {{"Grid", "Grid"}});
    loc.SetLanguageTerms("German", {{"Grid", "Raster"}});
    loc.SetCurrentLanguage("English");
    // Replaces the fixture's map with a lookup in the shared localization, so that the texts
    // follow its current language. A term the language lacks gives nullopt.
    ScriptLocalization::SetTermSource([&loc](std::string_view term) -> std::optional<std::string> {
        if (const std::string* text = loc.FindCurrentTerm(term)) return *text;
        return std::nullopt;
    });
    ui::Text* patched = ui::DefaultControls::CreateText(root, "", "Patched");
    patched->gameObject()->AddComponent<AndroidTextPatch>()->Term = "Grid";
    ui::Text* hyper = ui::DefaultControls::CreateText(root, "", "Hyper");
    hyper->gameObject()->AddComponent<HyperTextLocalizer>()->localizedTextKey = "Grid";
    ui::Text* hidden = ui::DefaultControls::CreateText(root, "", "Hidden");
    hidden->gameObject()->AddComponent<LocalizedLabel>()->SetTerm("Grid");
    // The three components fetch their first text when they start, which takes a frame.
    Frames(1);
    EXPECT_EQ(patched->text(), "Grid");
    EXPECT_EQ(hyper->text(), "Grid");
    hidden->gameObject()->SetActive(false);
    // No frame runs between this and the checks below: the visible label has to change during the
    // call itself. The inactive one is checked only after it is switched on again.
    loc.SetCurrentLanguage("German");
    EXPECT_EQ(patched->text(), "Raster");
    EXPECT_EQ(hyper->text(), "Grid") << "set once when it starts";
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text(), "Raster") << "a hidden label catches up when shown";
    // The shared localization outlives this test, so it goes back to English before the German
    // terms are emptied.
    loc.SetCurrentLanguage("English");
    loc.SetLanguageTerms("German", {});
    ScriptLocalization::SetTermSource({});
}

TEST_F(WidgetsTest, FontChangerSwapsOnlyWhenAsked) {
    ui::Text* text = ui::DefaultControls::CreateText(root, "Привет", "Label");
    FontChangerManager* fonts = FontChangerManager::Instance();
    fonts->swappedFont = "/some/font.ttf";
    fonts->ChangeFontIfRequiredOnTextObject(text);
    EXPECT_EQ(text->fontName(), "");
    fonts->performChange = true;
    fonts->ChangeFontIfRequiredOnTextObject(text);
    EXPECT_EQ(text->fontName(), "/some/font.ttf");
    // A null text has to be accepted even while swapping is on; the check is simply that the call
    // returns.
    fonts->ChangeFontIfRequiredOnTextObject(nullptr);
}

}  // namespace
}  // namespace vz::game
