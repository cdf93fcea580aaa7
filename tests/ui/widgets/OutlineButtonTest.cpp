/*
 * Checks a tool button's highlight, label, badge and tooltip on the fixture's canvas. The tooltip
 * is a single object held by `tooltips` and shared by the buttons there, so the tests read its
 * text and place from that object. Each button also keeps a tooltipShowing flag of its own, which
 * can stay true after the shared tooltip has been hidden; several tests turn on that difference.
 * Exit() picks a text by the button's fields and shows it, while ShowTooltip() takes the text it
 * is given.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "WidgetFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/widgets/OutlineButton.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game {
namespace {

// The widget canvas with a few terms of a made-up language.
class OutlineButtonTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The translations differ from their keys, so a tooltip that showed a key in place of its
        // term would fail.
        terms = {{"Road", "Weg"}, {"RoadOn", "Weg gewählt"}, {"Autodraw", "Autozeichnen"}, {"On", "An"}, {"Off", "Aus"}};
    }
    // Places a 120 x 40 button by its centre, counted in canvas units from the parent's lower left
    // corner. Without a parent it goes on the fixture's canvas, which has the tooltip.
    OutlineButton* Make(bool icons, Vector2 centre = {400, 300}, ui::RectTransform* parent = nullptr) {
        OutlineButton* b = OutlineButton::Create(parent ? parent : root, "Tool", "Road", icons);
        ui::RectTransform::Of(b->gameObject())->Place({0, 0}, {0.5f, 0.5f}, centre, {120, 40});
        return b;
    }
    GameObject* Tip() const { return tooltips->tooltip.get(); }
    // The marker keeps a hidden tooltip apart from one shown with an empty text, since the text
    // object may still hold its last words while hidden.
    std::string Shown() const {
        if (!Tip()->activeSelf()) return "<hidden>";
        return Tip()->GetComponentInChildren<ui::Text>(true)->text();
    }
    Vector2 TipCentre() const {
        const Vector3 p = Tip()->transform()->position();
        return {p.x, p.y};
    }

};

TEST_F(OutlineButtonTest, HighlightShowsTheSelectedIconOrTintsYellow) {
    OutlineButton* icons = Make(true);
    icons->SetHighlighted(true);
    EXPECT_TRUE(icons->IsHighlighted());
    EXPECT_TRUE(icons->selectedIcon->activeSelf());
    EXPECT_FALSE(icons->normalIcon->activeSelf());
    // A half highlight shows both icons at once, with the selected one at an alpha of 0.5.
    icons->SetHalfHighlighted(true);
    EXPECT_TRUE(icons->selectedIcon->activeSelf());
    EXPECT_TRUE(icons->normalIcon->activeSelf()) << "the normal icon shows through";
    EXPECT_FLOAT_EQ(icons->selectedIcon->GetComponent<ui::Image>()->color().a, 0.5f);
    icons->SetHighlighted(false);
    EXPECT_FALSE(icons->selectedIcon->activeSelf());
    EXPECT_TRUE(icons->normalIcon->activeSelf());
    // A full highlight has to set the alpha back to 1 itself, or the icon would stay half
    // transparent from the earlier half highlight.
    icons->SetHighlighted(true);
    EXPECT_FLOAT_EQ(icons->selectedIcon->GetComponent<ui::Image>()->color().a, 1.0f) << "opaque again";

    // With no icons to swap, the highlight works on the button's colours: yellow in the normal and
    // highlighted tints, and white in both when it ends.
    OutlineButton* tint = Make(false, {700, 300});
    auto* button = tint->GetComponent<ui::Button>();
    tint->SetHighlighted(true);
    EXPECT_EQ(button->colors().normalColor, Color::yellow());
    EXPECT_EQ(button->colors().highlightedColor, Color::yellow());
    const Color pressed = button->colors().pressedColor;
    tint->SetHalfHighlighted(true);  // nothing without a selected icon
    EXPECT_EQ(button->colors().normalColor, Color::yellow());
    tint->SetHighlighted(false);
    EXPECT_EQ(button->colors().normalColor, Color::white());
    EXPECT_EQ(button->colors().highlightedColor, Color::white());
    EXPECT_EQ(button->colors().pressedColor, pressed) << "the other tints stay";
}

TEST_F(OutlineButtonTest, DimmedLabelAndBadge) {
    OutlineButton* b = Make(true);
    auto* label = b->textObject->GetComponent<ui::Text>();
    b->SetTextEnabled(false);
    EXPECT_EQ(label->color(), Color(1, 1, 1, 0.5f));
    b->SetTextEnabled(true);
    EXPECT_EQ(label->color(), Color::white());
    EXPECT_FALSE(b->amountBadge->activeSelf());
    // Text and visibility are set apart from each other: the badge starts hidden and needs the
    // second call to appear.
    b->SetAmountBadgeText("12");
    b->SetAmountBadgeVisible(true);
    EXPECT_TRUE(b->amountBadge->activeSelf());
    EXPECT_EQ(b->amountBadge->GetComponentInChildren<ui::Text>(true)->text(), "12");

    // Parts that are not set are skipped without a fault.
    b->textObject = nullptr;
    // From here on there is nothing to compare; the test passes if the calls return with their
    // parts gone.
    b->amountBadge = nullptr;
    b->selectedIcon = nullptr;
    b->SetTextEnabled(false);
    b->SetAmountBadgeText("3");
    b->SetAmountBadgeVisible(false);
    b->SetHalfHighlighted(true);
}

TEST_F(OutlineButtonTest, TouchTooltipTextFollowsTheRulesInOrder) {
    struct Case {
        const char* what;
        bool showTouch, highlighted, hasSelected, overrideKey;
        const char* key;
        const char* selectedKey;
        const char* plain;
        const char* want;
    };
    // The switch comes first: without it nothing shows. An override then takes the plain text even
    // though both terms exist. The selected term needs both the highlight and its flag, and
    // otherwise the normal term is used. The auto-draw key adds the state to its own term, so a
    // highlighted button gives "Autozeichnen" and "An". Plain text is also the last resort when
    // the keys are empty, and with no text at all the tooltip stays hidden.
    const Case cases[] = {
        {"switched off", false, true, true, false, "Road", "RoadOn", "plain", "<hidden>"},
        {"selected term", true, true, true, false, "Road", "RoadOn", "plain", "Weg gewählt"},
        {"selected without the flag", true, true, false, false, "Road", "RoadOn", "plain", "Weg"},
        {"not highlighted", true, false, true, false, "Road", "RoadOn", "plain", "Weg"},
        {"auto-draw on", true, true, true, false, "Autodraw", "Autodraw", "plain", "Autozeichnen An"},
        {"auto-draw off", true, false, true, false, "Autodraw", "Autodraw", "plain", "Autozeichnen Aus"},
        {"override", true, true, true, true, "Road", "RoadOn", "Plain text", "Plain text"},
        {"only plain text", true, false, false, false, "", "", "Plain text", "Plain text"},
        {"nothing", true, false, false, false, "", "", "", "<hidden>"},
    };
    for (const Case& c : cases) {
        OutlineButton* b = Make(true);
        b->showTouchTooltip = c.showTouch;
        b->highlighted = c.highlighted;
        b->hasSelectedTooltip = c.hasSelected;
        b->overrideLocalizedKey = c.overrideKey;
        b->localizedTextKey = c.key;
        b->selectedLocalizedTextKey = c.selectedKey;
        b->tooltipText = c.plain;
        // The tooltip is shared, so a text left from the case before would spoil the cases that
        // expect none.
        tooltips->HideTooltip();
        b->Exit();
        EXPECT_EQ(Shown(), c.want) << c.what;
        EXPECT_EQ(b->tooltipShowing, std::string(c.want) != "<hidden>") << c.what;
        DestroyImmediate(b->gameObject());
    }
}

TEST_F(OutlineButtonTest, NoTooltipFromADisabledButtonAndNoCanvasTooltipStillCounts) {
    OutlineButton* b = Make(true);
    b->showTouchTooltip = true;
    b->localizedTextKey = "Road";
    // The switch and the term are both set, so only the disabled state can hold the tooltip back.
    b->GetComponent<ui::Button>()->SetInteractable(false);
    b->Exit();
    EXPECT_EQ(Shown(), "<hidden>");
    EXPECT_FALSE(b->tooltipShowing);

    // This canvas has no tooltip to show, yet the button must still keep its own flag through both
    // calls.
    ui::Canvas* bare = ui::Canvas::Create("Bare");
    OutlineButton* lonely = Make(true, {200, 200}, bare->rectTransform());
    lonely->ShowTooltip("anything");
    EXPECT_TRUE(lonely->tooltipShowing);
    lonely->HideTooltip();
    EXPECT_FALSE(lonely->tooltipShowing);
}

TEST_F(OutlineButtonTest, HighlightingSwitchesAShowingTooltipBetweenItsTerms) {
    OutlineButton* b = Make(true);
    b->showTouchTooltip = true;
    b->hasSelectedTooltip = true;
    b->localizedTextKey = "Road";
    b->selectedLocalizedTextKey = "RoadOn";
    b->Exit();
    EXPECT_EQ(Shown(), "Weg");
    // The highlight picks the text again while tooltipShowing is true, with no second Exit()
    // needed.
    b->SetHighlighted(true);
    EXPECT_EQ(Shown(), "Weg gewählt");
    b->SetHighlighted(false);
    EXPECT_EQ(Shown(), "Weg");
    // An auto-hide does not clear the button's state, so the next highlight brings it back.
    tooltips->HideTooltip();
    b->SetHighlighted(true);
    EXPECT_EQ(Shown(), "Weg gewählt");
    // Unlike hiding the shared tooltip, this clears the button's own flag, so the change of
    // highlight that follows must leave the tooltip hidden.
    b->HideTooltip();
    b->SetHighlighted(false);
    EXPECT_EQ(Shown(), "<hidden>");
}

TEST_F(OutlineButtonTest, TooltipPlacementByAnchorAndKeptInsideTheCanvas) {
    struct Case {
        OutlineButton::Anchor anchor;
        Vector2 button;
        float scale;
        Vector2 want;  // the tooltip's centre in screen pixels
    };
    // At scale 1, Top and Bottom put the tooltip's centre 60 pixels above and below the button's,
    // and Custom leaves it on the button. A button at a height of 30 thus gives 30 - 60 = -30 for
    // Bottom. At scale 2 the horizontal place 400 becomes pixel 800.
    Case cases[] = {
        {OutlineButton::Anchor::Top, {400, 300}, 1.0f, {400, 360}},
        {OutlineButton::Anchor::Bottom, {400, 300}, 1.0f, {400, 240}},
        {OutlineButton::Anchor::Custom, {400, 300}, 1.0f, {400, 300}},
        {OutlineButton::Anchor::Bottom, {400, 30}, 1.0f, {400, -30}},  // the lower edge is not clamped
        {OutlineButton::Anchor::Top, {400, 300}, 2.0f, {800, 660}},    // canvas units times the scale
    };
    for (const Case& c : cases) {
        canvas->SetScaleFactor(c.scale);
        OutlineButton* b = Make(false, c.button);
        // Brings the layout up to date with the new scale and place before the tooltip is
        // positioned from them.
        ui::Canvas::ForceUpdateCanvases();
        b->touchTooltipAnchor = c.anchor;
        b->ShowTooltip("Tip");
        EXPECT_NEAR(TipCentre().x, c.want.x, 0.5f);
        EXPECT_NEAR(TipCentre().y, c.want.y, 0.5f);
        DestroyImmediate(b->gameObject());
    }
    // The loop ends at scale 2. Back at 1, a canvas unit is one pixel, so the tooltip's size can
    // be added straight to its centre in pixels below.
    canvas->SetScaleFactor(1.0f);
    // Past the right edge it moves left until it touches the edge; past the top, down to it.
    OutlineButton* corner = Make(false, {1275, 700});
    ui::Canvas::ForceUpdateCanvases();
    corner->ShowTooltip("A long tooltip text");
    // Measured once the text is set. The left-hand button shows the same text, so the same size
    // serves there too.
    const Vector2 size = ui::RectTransform::Of(Tip())->size();
    EXPECT_NEAR(TipCentre().x + size.x / 2, 1280.0f, 0.5f);
    EXPECT_NEAR(TipCentre().y + size.y / 2, 720.0f, 0.5f);
    // The centre lies 5 pixels from the left edge, so a wider tooltip has to move right until its
    // own edge stands at 0.
    OutlineButton* left = Make(false, {5, 300});
    ui::Canvas::ForceUpdateCanvases();
    left->ShowTooltip("A long tooltip text");
    EXPECT_NEAR(TipCentre().x - size.x / 2, 0.0f, 0.5f);
}

}  // namespace
}  // namespace vz::game
