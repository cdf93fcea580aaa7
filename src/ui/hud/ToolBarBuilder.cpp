// The build bar in one row laid out left to right, so buttons a level hides leave no gap; then the
// panels beside it, the notice, the arrow, and the bindings.
#include "ui/hud/ToolBarBuilder.h"

#include <cstdlib>
#include <memory>

#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/widgets/AutoHideOnEnable.h"
#include "ui/widgets/OutlineButton.h"
#include "world/LineTracerFillSlider.h"

namespace vz::game {
namespace {

using hud::Button;
using hud::Label;
using hud::OnClick;
using hud::OnClickDo;
using hud::Term;
using hud::TopLeft;
using ui::RectTransform;

// One button height plus the row's padding of 10 above and below: 40 + 10 + 10 = 60.
// PlaceBesideBar and the material notice measure from it too, so a taller bar moves them up with
// it.
constexpr float kBarHeight = 60.0f;
constexpr float kButtonHeight = 40.0f;

// The callers here use the result without a test, so the handle must already hold an object with a
// rect transform.
RectTransform* Rect(const Handle<GameObject>& h) { return RectTransform::Of(h.get()); }

// A button sized for the bar's row; the row places it.
GameObject* BarButton(RectTransform* bar, const char* name, const char* term, float width, bool icons = true) {
    GameObject* b = Button(bar, name, term, 0.0f, 0.0f, width, icons, kButtonHeight);
    // The caption is a separate object that may be absent, so it is tested before its font is made
    // smaller for the bar.
    if (GameObject* text = b->GetComponent<OutlineButton>()->textObject.get())
        text->GetComponent<ui::Text>()->SetFontSize(14);
    auto* element = b->AddComponent<ui::LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(kButtonHeight);
    return b;
}

// The arrow tutorial steps point with: a 32 x 32 sprite pointing right, its tip at the middle of
// the right edge (the object's pivot), so each pose puts the tip at its point and the bob runs
// along the arrow.
ui::UiSpritePtr ArrowSprite() {
    constexpr int kSize = 32;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    const Color on(1.0f, 0.85f, 0.2f, 1.0f);
    const Color off(1.0f, 1.0f, 1.0f, 0.0f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dy = std::abs(static_cast<float>(y) - 15.5f);
            // The head narrows from all 32 rows at x = 16 to rows 15 and 16 at x = 31, which puts
            // the tip in the middle of the right edge. The shaft is the 8 rows from 12 to 19, and
            // it overlaps the head at x = 16 and 17 so that no gap shows between them.
            const bool head = x >= 16 && dy <= static_cast<float>(31 - x) + 0.5f;
            const bool shaft = x >= 2 && x < 18 && dy <= 3.5f;
            tex->SetPixel(x, y, head || shaft ? on : off);
        }
    tex->Apply();
    return ui::UiSprite::Whole("PointerArrow", tex, {kSize, kSize});
}

// The arc shape's icon: a straight line, or a sagging arc.
ui::UiSpritePtr ShapeSprite(const char* name, bool curved) {
    constexpr int kSize = 32;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Maps the columns to -1..1 around the centre: column 3 gives about -0.96 and column
            // 28 about 0.96.
            const float u = (static_cast<float>(x) - 15.5f) / 13.0f;
            // The curve is a parabola with its lowest point in the middle: y is 8 at u = 0 and
            // about 21 at column 3 or 28. The flat shape stays at y = 16.
            const float line = curved ? 8.0f + 14.0f * u * u : 16.0f;
            const bool end = (x == 2 || x == 3 || x == 28 || x == 29) && std::abs(static_cast<float>(y) - line) < 4.0f;
            // The stroke takes the rows less than 1.6 from the line, so the flat shape fills rows
            // 15, 16 and 17. The end marks reach further, to less than 4 rows from the line.
            const bool on = std::abs(u) <= 1.0f && (std::abs(static_cast<float>(y) - line) < 1.6f || end);
            tex->SetPixel(x, y, on ? Color::white() : Color(1.0f, 1.0f, 1.0f, 0.0f));
        }
    tex->Apply();
    return ui::UiSprite::Whole(name, tex, {kSize, kSize});
}

// A panel beside the bar: anchored at its bottom-right corner, above the bar.
void PlaceBesideBar(const Handle<GameObject>& panel, float right, float w, float h, float above = 0.0f) {
    // Anchor and pivot are both the bottom-right corner, so the offset gives the gap to that
    // corner directly. The tracer's panel starts at 60 + 8 = 68 and, being 56 high, ends at 124;
    // the fill panel passes above = 64 and starts at 132, which leaves 8 between the two. A taller
    // tracer panel needs a larger value there.
    Rect(panel)->Place({1.0f, 0.0f}, {1.0f, 0.0f}, {-right, kBarHeight + 8.0f + above}, {w, h});
}

// A panel at the right edge, centred vertically.
void PlaceAtRightEdge(const Handle<GameObject>& panel, float w, float h) {
    Rect(panel)->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-12.0f, 0.0f}, {w, h});
}

// Binds two HUD methods to one button, one for the pointer going down and one for it coming up,
// where a plain click binding would give a single call. The button must exist already. Both
// listeners hold the HUD through a handle and test it, so an event that comes after the HUD is
// gone does nothing.
void OnPressAndRelease(const Handle<GameObject>& button, DesktopUIManager& hud, void (DesktopUIManager::*press)(),
                       void (DesktopUIManager::*release)()) {
    auto* trigger = button->AddComponent<ui::EventTrigger>();
    Handle<DesktopUIManager> h = &hud;
    trigger->AddListener(
        ui::EventTriggerType::PointerDown,
        [h, press](ui::PointerEventData&) {
            if (h) (h.get()->*press)();
        },
        &hud);
    trigger->AddListener(
        ui::EventTriggerType::PointerUp,
        [h, release](ui::PointerEventData&) {
            if (h) (h.get()->*release)();
        },
        &hud);
}

}  // namespace

// Makes the bar and the buttons in it and stores them in the HUD's fields. It has to run before
// Bind, which reads those fields to attach the clicks.
void ToolBarBuilder::BuildBottomBar(DesktopUIManager& hud, RectTransform* root) {
    ui::Image* bar = ui::DefaultControls::CreatePanel(root, "BottomBar");
    bar->SetColor(hud::kBarColor);
    RectTransform* rt = bar->rectTransform();
    rt->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBarHeight});
    // Place has set a width of 0; once the anchors span the parent's full width, that 0 means no
    // difference from the parent, so the bar is exactly as wide as the root. The height stays
    // fixed because both anchors have y = 0.
    rt->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    hud.bottomBar = bar->gameObject();
    auto* row = bar->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->SetPadding({10, 10, 10, 10});
    row->SetSpacing(4.0f);
    // With control and expansion off, the row only positions its children, and each button keeps
    // the width it was made with. Turning expansion on would spread the buttons over the whole
    // bar.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);

    // The order of these calls is the order of the buttons from left to right. The field names and
    // the captions differ in places: buildIron reads Wood, buildCable reads Rope and
    // buildCableStrong reads Cable, so check the term before matching a field to what the player
    // sees.
    hud.buildRoad = BarButton(rt, "BuildRoad", "Road", 82.0f);
    hud.buildIron = BarButton(rt, "BuildIron", "Wood", 82.0f);
    hud.buildSteel = BarButton(rt, "BuildSteel", "Steel", 82.0f);
    hud.buildPiston = BarButton(rt, "BuildPiston", "Hydraulic", 110.0f);
    hud.buildCable = BarButton(rt, "BuildCable", "Rope", 82.0f);
    hud.buildCableStrong = BarButton(rt, "BuildCableStrong", "Cable", 120.0f);
    hud.toolLineTracer = BarButton(rt, "ToolLineTracer", "Line Tracer", 120.0f);
    // The tracer's tools, where move and select stand while it is not in use.
    hud.lineTracerClear = BarButton(rt, "LineTracerClear", "Clear Tracer", 90.0f, false);
    hud.lineTracerFill = BarButton(rt, "LineTracerFill", "Fill", 64.0f, false);
    hud.lineTracerTangents = BarButton(rt, "LineTracerTangents", "Locked Tangents", 110.0f, false);
    hud.lineTracerShapes = BarButton(rt, "LineTracerShapes", "Change Shape", 136.0f, false);
    ui::Image* shapeIcon = ui::DefaultControls::CreateImage(Rect(hud.lineTracerShapes), "ShapeIcon");
    // Leaves pointer events to the button under the icon.
    shapeIcon->SetRaycastTarget(false);
    shapeIcon->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, {24.0f, 24.0f});
    // The shape rule sets the button's first child image.
    shapeIcon->transform()->SetSiblingIndex(0);
    // The icon covers x from 6 to 30, so the caption starts at 34 instead of running beneath it.
    if (GameObject* text = hud.lineTracerShapes->GetComponent<OutlineButton>()->textObject.get())
        RectTransform::Of(text)->Stretch(34.0f, 0.0f, 6.0f, 0.0f);
    hud.toolMove = BarButton(rt, "ToolMove", "Move Joint", 110.0f);
    hud.toolSelect = BarButton(rt, "ToolSelect", "Select Item", 110.0f);
    hud.toolHydraulicsController = BarButton(rt, "ToolHydraulicsController", "Hydraulic Controller", 170.0f);
    for (const Handle<GameObject>* tool :
         {&hud.lineTracerClear, &hud.lineTracerFill, &hud.lineTracerTangents, &hud.lineTracerShapes})
        (*tool)->SetActive(false);
    hud.toolHydraulicsController->SetActive(false);

    // The shapes drop-down opens upwards from its button: the four arc presets.
    ui::Image* shapes = ui::DefaultControls::CreatePanel(Rect(hud.lineTracerShapes), "ShapesDropdown");
    shapes->SetColor(hud::kDropdownColor);
    // The panel's bottom-left corner sits 4 above the button's top-left corner, so it grows
    // upwards. Its height is four rows of 36 plus a margin of 4 at both ends, 152 in all; another
    // preset needs a larger height and loop count, and a new start for the rows.
    shapes->rectTransform()->Place({0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 4.0f}, {150.0f, 4 * 36.0f + 8.0f});
    const char* presets[] = {"Flat", "1", "Curved", "3"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Shape" + std::to_string(i);
        // Rows are filled from the bottom: preset 0 lands at y = 112, nearest the bar, and preset
        // 3 at y = 4, at the top.
        GameObject* entry = Button(shapes->rectTransform(), name.c_str(), presets[i], 4.0f, 4.0f + 36.0f * static_cast<float>(3 - i),
                                   142.0f, false, 32.0f);
        // The index is captured by value, so each entry keeps its own number after the loop has
        // moved on. That number is what LineTracerSetShape receives, so the order of the presets
        // array matters.
        OnClickDo(entry, hud, [i](DesktopUIManager& h) { h.LineTracerSetShape(i); });
    }
    // Bind's click handler fetches this component from the same button and toggles it, so the two
    // must stay on one object.
    auto* dropdown = hud.lineTracerShapes->AddComponent<OptionsDropdownButton>();
    dropdown->dropdown = shapes->gameObject();

    // Kept for the bar's slide; the tracer's tools sit in the bar itself.
    hud.bottomBarArcTracerGroup = hud::Group(rt, "BottomBarArcTracerGroup");
    // Keeps the group out of the row's layout; otherwise it would take a place and spacing among
    // the buttons.
    hud.bottomBarArcTracerGroup->AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
}

// Fills panels that must already exist in the HUD's fields: it places them and adds their buttons,
// sliders and labels. Like BuildBottomBar it has to run before Bind, which needs the buttons
// stored here.
void ToolBarBuilder::BuildSidePanels(DesktopUIManager& hud) {
    // Selection and clipboard panels at the right edge.
    struct SideButton {
        // Points at the HUD's own field, so the loop below stores the new button straight into the
        // HUD.
        Handle<GameObject>* field;
        const Handle<GameObject>* panel;
        const char* name;
        const char* term;
        // Distance from the panel's top. Rows step by 44, except for the larger gap before Paste
        // that holds the degrees readout.
        float y;
    };
    const SideButton buttons[] = {
        {&hud.selectCopy, &hud.selectionPanel, "SelectCopy", "Copy Selection", 12.0f},
        {&hud.selectCut, &hud.selectionPanel, "SelectCut", "Cut Selection", 56.0f},
        {&hud.selectDelete, &hud.selectionPanel, "SelectDelete", "Delete Selection", 100.0f},
        {&hud.selectClose, &hud.selectionPanel, "SelectClose", "Close", 144.0f},
        {&hud.clipboardFlipH, &hud.clipboardPanel, "ClipboardFlipH", "Flip Horizontal", 12.0f},
        {&hud.clipboardFlipV, &hud.clipboardPanel, "ClipboardFlipV", "Flip Vertical", 56.0f},
        {&hud.clipboardRotateLeft, &hud.clipboardPanel, "ClipboardRotateLeft", "RotateLeft", 100.0f},
        {&hud.clipboardRotateRight, &hud.clipboardPanel, "ClipboardRotateRight", "RotateRight", 144.0f},
        {&hud.clipboardPaste, &hud.clipboardPanel, "ClipboardPaste", "Paste", 218.0f},
        {&hud.clipboardClose, &hud.clipboardPanel, "ClipboardClose", "Close", 262.0f},
    };
    for (const SideButton& b : buttons) *b.field = Button(Rect(*b.panel), b.name, b.term, 20.0f, b.y, 200.0f);
    // Both heights are the last row's y plus 52: 144 + 52 = 196 here and 262 + 52 = 314 for the
    // clipboard. A row added at the end has to raise the height as well.
    PlaceAtRightEdge(hud.selectionPanel, 240.0f, 196.0f);
    PlaceAtRightEdge(hud.clipboardPanel, 240.0f, 314.0f);
    ui::Text* degrees = Label(Rect(hud.clipboardDegrees), "0\u00B0", "DegreesText", 20);
    degrees->SetAlignment(ui::TextAnchor::MiddleCenter);
    degrees->rectTransform()->Stretch();
    // Fills the gap between RotateRight, at y = 144, and Paste, at y = 218: the readout spans 186
    // to 214.
    TopLeft(Rect(hud.clipboardDegrees), 20.0f, 186.0f, 200.0f, 28.0f);
    hud.clipboardDegrees->SetActive(false);

    // The tracer's own panel: flip and density, shown with its tools.
    PlaceBesideBar(hud.lineTracerPanel, 12.0f, 282.0f, 56.0f);
    RectTransform* trt = Rect(hud.lineTracerPanel);
    // The three buttons fill the 282 wide panel with gaps of 8: 8 to 138, 146 to 206 and 214 to
    // 274. A wider caption means moving the buttons after it and widening the panel.
    hud.lineTracerFlip = Button(trt, "LineTracerFlip", "Flip Curve", 8.0f, 8.0f, 130.0f);
    hud.lineTracerDensityLess = Button(trt, "LineTracerDensityLess", "-", 146.0f, 8.0f, 60.0f);
    hud.lineTracerDensityMore = Button(trt, "LineTracerDensityMore", "+", 214.0f, 8.0f, 60.0f);

    // The fill panel: the longest piece the fill lays, and the fill itself.
    // Above the tracer's own panel, which stays in sight below it.
    PlaceBesideBar(hud.tracerFillPanel, 12.0f, 300.0f, 112.0f, 64.0f);
    RectTransform* fill = Rect(hud.tracerFillPanel);
    ui::Slider* slider = ui::DefaultControls::CreateSlider(fill, "LineTracerSlider");
    TopLeft(RectTransform::Of(slider->gameObject()), 16.0f, 44.0f, 268.0f, 18.0f);
    ui::Text* length = Label(fill, "", "LengthText", 16);
    TopLeft(length->rectTransform(), 16.0f, 10.0f, 268.0f, 24.0f);
    // The component gets both the slider and the label, whose text is still empty at this point.
    auto* fillSlider = slider->gameObject()->AddComponent<LineTracerFillSlider>();
    fillSlider->slider = slider;
    fillSlider->lengthText = length->gameObject();
    hud.lineTracerSlider = slider->gameObject();
    // The slider's listener captures this handle and not the reference, so a change of value after
    // the HUD is gone is ignored.
    Handle<DesktopUIManager> h = &hud;
    slider->onValueChanged().AddListener(
        [h](float v) {
            if (h) h->LineTracerFillSliderChanged(v);
        },
        &hud);
    hud.lineTracerFillConfirm = Button(fill, "LineTracerFillConfirm", "Fill", 16.0f, 68.0f, 130.0f);
    // This button has no field in the HUD, so Bind cannot reach it and its click is attached here.
    // The controller's close button below is handled the same way.
    GameObject* closeFill = Button(fill, "LineTracerFillClose", "Close", 154.0f, 68.0f, 130.0f);
    OnClickDo(closeFill, hud, [](DesktopUIManager& m) { m.LineTracerShowFillPanel(false); });

    // The hydraulics controller: a read-only view of the level's events, and the operations on the
    // chosen one.
    // Kept over the sky, so the pistons the player clicks stay in view below it.
    RectTransform* controller = Rect(hud.hydraulicsController);
    controller->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {640.0f, 230.0f});
    RectTransform* editor = RectTransform::Create("NodeEditor", controller);
    TopLeft(editor, 20.0f, 56.0f, 600.0f, 110.0f);
    editor->gameObject()->AddComponent<ui::LayoutElement>();
    RectTransform* canvas = RectTransform::Create("NodeEditorCanvas", editor);
    canvas->Place({0.5f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {600.0f, 110.0f});
    canvas->gameObject()->AddComponent<NodeEditorCanvas>();
    RectTransform* operations = Rect(hud.hydraulicsControllerOperationsPanel);
    // The editor above ends at 56 + 110 = 166 and this strip runs from 174 to 222, which leaves 8
    // between them and 8 to the panel's bottom edge at 230.
    TopLeft(operations, 20.0f, 174.0f, 600.0f, 48.0f);
    hud.hydraulicsControllerSelectAll = Button(operations, "SelectAll", "AddAll", 0.0f, 4.0f, 180.0f);
    hud.hydraulicsControllerSelectNone = Button(operations, "SelectNone", "RemoveAll", 188.0f, 4.0f, 180.0f);
    GameObject* closeController = Button(controller, "HydraulicsControllerClose", "Close", 500.0f, 12.0f, 120.0f);
    // Calls the same method as the bar's controller button, so SelectHydraulicsController also has
    // to cope with being called while the panel is open.
    OnClick(closeController, hud, &DesktopUIManager::SelectHydraulicsController);
    hud.hydraulicsControllerOperationsPanel->SetActive(false);

    // The material notice over the middle of the bar.
    RectTransform* notice = Rect(hud.materialHotkeyInfoBox);
    // Stands on the bottom centre like the bar, with its lower edge at 60 + 16 = 76, so it clears
    // the bar by 16.
    notice->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kBarHeight + 16.0f}, {220.0f, 48.0f});
    ui::Text* noticeText = Label(notice, "", "MaterialName", 22);
    noticeText->SetAlignment(ui::TextAnchor::MiddleCenter);
    noticeText->rectTransform()->Stretch();
    hud.materialHotkeyInfoBox->AddComponent<AutoHideOnEnable>()->delay = 1.5f;

    // Both icons are drawn once and kept in the HUD. The ShapeIcon image made with the bar gets no
    // sprite in this builder; the shape rule chooses between these two.
    hud.shapeFlat = ShapeSprite("ShapeFlat", false);
    hud.shapeCurved = ShapeSprite("ShapeCurved", true);

    // The pointer arrow: placed in its target's frame, from the target's centre.
    RectTransform* arrow = Rect(hud.pointerArrow);
    // The pivot is the middle of the right edge, just where ArrowSprite draws the tip. Moving one
    // without the other would make the arrow point beside its target.
    arrow->Place({0.5f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    if (auto* image = hud.pointerArrow->GetComponent<ui::Image>()) {
        image->SetSprite(ArrowSprite());
        // White leaves the sprite's own yellow as drawn, since the image colour tints it.
        image->SetColor(Color::white());
        // The arrow may lie over the control it points at, so it must not catch the click meant
        // for that control.
        image->SetRaycastTarget(false);
    }
}

// Attaches the HUD's methods to the finished buttons, so both builders have to run first. It also
// binds undo, redo and the two auto options, which neither builder makes and which must be in
// place by then. It is meant to run once: a second call would add another trigger and pair of
// listeners to each rotate button.
void ToolBarBuilder::Bind(DesktopUIManager& hud) {
    struct Row {
        const Handle<GameObject>* button;
        // Holds methods that take no argument, so a button whose method needs one cannot go in
        // this table and is bound by a lambda below.
        void (DesktopUIManager::*op)();
    };
    const Row rows[] = {
        {&hud.buildRoad, &DesktopUIManager::SelectRoad},
        {&hud.buildIron, &DesktopUIManager::SelectSegment},
        {&hud.buildSteel, &DesktopUIManager::SelectSegmentStrong},
        {&hud.buildPiston, &DesktopUIManager::SelectPiston},
        {&hud.buildCable, &DesktopUIManager::SelectRope},
        {&hud.buildCableStrong, &DesktopUIManager::SelectCableStrong},
        {&hud.toolLineTracer, &DesktopUIManager::SelectLineTracer},
        {&hud.toolMove, &DesktopUIManager::SelectMoveTool},
        {&hud.toolSelect, &DesktopUIManager::SelectSelectionTool},
        {&hud.toolHydraulicsController, &DesktopUIManager::SelectHydraulicsController},
        {&hud.toolUndo, &DesktopUIManager::ToolUndo},
        {&hud.toolRedo, &DesktopUIManager::ToolRedo},
        {&hud.optionAutoTriangulate, &DesktopUIManager::ToggleAutoTriangulate},
        {&hud.optionAutoDraw, &DesktopUIManager::ToggleAutoDraw},
        {&hud.lineTracerClear, &DesktopUIManager::LineTracerClear},
        {&hud.lineTracerFill, &DesktopUIManager::LineTracerFill},
        {&hud.lineTracerTangents, &DesktopUIManager::LineTracerToggleTangetLock},
        {&hud.lineTracerFlip, &DesktopUIManager::LineTracerFlip},
        {&hud.lineTracerFillConfirm, &DesktopUIManager::LineTracerConfirmFill},
        {&hud.selectCopy, &DesktopUIManager::SelectionCopy},
        {&hud.selectCut, &DesktopUIManager::SelectionCut},
        {&hud.selectDelete, &DesktopUIManager::SelectionDelete},
        {&hud.selectClose, &DesktopUIManager::SelectionClose},
        {&hud.clipboardFlipH, &DesktopUIManager::ClipboardFlipHorizontal},
        {&hud.clipboardFlipV, &DesktopUIManager::ClipboardFlipVertical},
        {&hud.clipboardPaste, &DesktopUIManager::ClipboardPaste},
        {&hud.clipboardClose, &DesktopUIManager::ClipboardClose},
    };
    // Each handle is read through its pointer here, so the binding uses the button that the field
    // holds at this moment.
    for (const Row& row : rows) OnClick(*row.button, hud, row.op);
    OnClickDo(hud.lineTracerShapes, hud, [](DesktopUIManager& h) {
        // The component is fetched at the time of the click, and the click does nothing when the
        // button has none.
        if (auto* d = h.lineTracerShapes->GetComponent<OptionsDropdownButton>()) d->Toggle();
    });
    // The two density buttons share one method and differ only in the step, -1 or 1.
    OnClickDo(hud.lineTracerDensityLess, hud, [](DesktopUIManager& h) { h.LineTracerChangeDensity(-1); });
    OnClickDo(hud.lineTracerDensityMore, hud, [](DesktopUIManager& h) { h.LineTracerChangeDensity(1); });
    // One method serves both buttons: true selects all and false selects none.
    OnClickDo(hud.hydraulicsControllerSelectAll, hud, [](DesktopUIManager& h) { h.HydraulicControllerSelectAll(true); });
    OnClickDo(hud.hydraulicsControllerSelectNone, hud, [](DesktopUIManager& h) { h.HydraulicControllerSelectAll(false); });
    // The rotate buttons need the release as well as the press, so they go through
    // OnPressAndRelease and are left out of the table above. Each passes its own pair of methods,
    // and the two must belong to the same direction.
    OnPressAndRelease(hud.clipboardRotateLeft, hud, &DesktopUIManager::ClipboardRotateLeftPressed,
                      &DesktopUIManager::ClipboardRotateLeftUnpressed);
    OnPressAndRelease(hud.clipboardRotateRight, hud, &DesktopUIManager::ClipboardRotateRightPressed,
                      &DesktopUIManager::ClipboardRotateRightUnpressed);
}

}  // namespace vz::game
