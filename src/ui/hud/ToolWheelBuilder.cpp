/*
 * Draws its sprites pixel by pixel from small shape tests and assembles both wheels from them.
 * Disc and Wedge hand their test to DrawnSprite, and LookOf gives one label and colour per tool,
 * so the ring's buttons and the radial menu's icons agree. The quick access ring is finished here,
 * button by button. The radial menu instead gets its icon fields first and then makes its own
 * items in BuildItems, with the slice template registered beforehand. What outlives a call is the
 * template registration and the wedge sprite that the slices share.
 */
#include "ui/hud/ToolWheelBuilder.h"

#include <cmath>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/QuickAccessWheel.h"
#include "ui/hud/RadialMenuItem.h"
#include "ui/hud/RadialMenuManager.h"

namespace vz::game {

namespace {

using Brush = WorldBehaviourScript::BrushType;
using Tool = RadialMenuManager::RadialToolType;

// Pixels of a sprite drawn by `inside(x, y)` (coordinates from the texture's centre), edges softened.
template <typename Inside>
ui::UiSpritePtr DrawnSprite(const char* name, int size, Color color, Inside inside) {
    auto tex = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Four samples per pixel give the edge its anti-aliasing.
            int hits = 0;
            // The samples lie a quarter pixel in from each side, and alpha is the share that falls
            // inside: three hits of four give 0.75 of the colour's alpha. Red, green and blue stay
            // the same even at zero hits, so a soft edge blends towards transparency and not
            // towards another hue.
            for (float sy : {0.25f, 0.75f})
                for (float sx : {0.25f, 0.75f})
                    if (inside(x + sx - size * 0.5f, y + sy - size * 0.5f)) ++hits;
            tex->SetPixel(x, y, Color(color.r, color.g, color.b, color.a * static_cast<float>(hits) / 4.0f));
        }
    tex->Apply();
    return ui::UiSprite::Whole(name, tex, {static_cast<float>(size), static_cast<float>(size)});
}

// `ring` is the inner radius in texture pixels; at 0 the second test holds everywhere and the disc
// is full. The outer radius of 30 in a half width of 32 leaves two pixels free, so the softened
// edge is not cut off by the texture's border.
ui::UiSpritePtr Disc(const char* name, Color color, float ring = 0.0f) {
    constexpr int kSize = 64;
    return DrawnSprite(name, kSize, color, [ring](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        return r <= 30.0f && r >= ring;
    });
}

// A ring sector pointing up whose circle's centre lies `offset` pixels below the sprite's centre:
// a slice turned to face the menu's centre from its place on the circle.
ui::UiSpritePtr Wedge() {
    constexpr int kSize = 160;
    // The offset of 80 is half the sprite, which puts the circle's centre on the sprite's lower
    // edge. On the middle axis the sector then runs from y = -40 to y = 38. Twice the half angle
    // is 42 degrees, so eight slices at 45 degree steps leave gaps of 3 degrees between them.
    constexpr float kOffset = 80.0f, kInner = 40.0f, kOuter = 118.0f, kHalfAngle = 21.0f * Mathf::Deg2Rad;
    return DrawnSprite("RadialSlice", kSize, Color::white(), [](float x, float y) {
        const float dy = y + kOffset;
        const float r = std::sqrt(x * x + dy * dy);
        // With x as the first argument of atan2 the angle is measured from straight up, not from
        // the x axis, so one limit on its absolute value cuts both sides alike.
        return r >= kInner && r <= kOuter && std::abs(std::atan2(x, dy)) <= kHalfAngle;
    });
}

struct Look {
    const char* label;
    Color color;
};

// The label doubles as sprite name and as the term looked up for translation, so changing it
// affects the tooltip's text too. Clear has no case of its own: it takes the default, as would a
// tool added without a case here.
Look LookOf(Tool t) {
    switch (t) {
        case Tool::Road: return {"Road", {0.45f, 0.42f, 0.40f, 1.0f}};
        case Tool::Iron: return {"Wood", {0.72f, 0.50f, 0.28f, 1.0f}};
        case Tool::Steel: return {"Steel", {0.80f, 0.28f, 0.24f, 1.0f}};
        case Tool::Hydraulic: return {"Hydraulic", {0.25f, 0.50f, 0.85f, 1.0f}};
        case Tool::Cable: return {"Rope", {0.85f, 0.75f, 0.50f, 1.0f}};
        case Tool::Suspension: return {"Suspension", {0.60f, 0.45f, 0.80f, 1.0f}};
        case Tool::Undooo: return {"Undo", {0.90f, 0.90f, 0.92f, 1.0f}};
        default: return {"Clear", {0.95f, 0.55f, 0.35f, 1.0f}};
    }
}

// `y` shifts the line from the parent's centre. The text is no raycast target, so it does not
// catch the pointer in place of what lies under it.
ui::Text* SmallText(ui::RectTransform* parent, const char* name, const std::string& text, float y, int size) {
    ui::Text* t = hud::Label(parent, text, name, size);
    t->SetAlignment(ui::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    t->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {180.0f, 22.0f});
    return t;
}

GameObject* BuildSlice(Transform* parent) {
    // Drawn at the first call and then reused, which spares the 160 by 160 pixel loop for later
    // slices. This works because a slice's colour is set on its image and not in the shared
    // sprite.
    static const ui::UiSpritePtr wedge = Wedge();
    ui::RectTransform* root = ui::RectTransform::Create("RadialMenuItem", parent ? ui::RectTransform::Of(parent->gameObject()) : nullptr);
    root->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    GameObject* go = root->gameObject();
    auto* item = go->AddComponent<RadialMenuItem>();

    ui::RectTransform* slice = ui::RectTransform::Create("Slice", root);
    slice->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    // The group sits on the slice object and not on the root, so fading it reaches the wedge but
    // neither the icon nor the tooltip, which are the slice's siblings.
    slice->gameObject()->AddComponent<ui::CanvasGroup>();
    ui::Image* wedgeImage = ui::DefaultControls::CreateImage(slice, "Wedge");
    wedgeImage->rectTransform()->Stretch();
    wedgeImage->SetSprite(wedge);
    // The sprite is white, so the tint shows as the item's own colour.
    wedgeImage->SetColor(item->normalColor);
    auto* button = wedgeImage->gameObject()->AddComponent<ui::Button>();
    // The listener holds a handle and tests it, so a click that comes after the item is gone does
    // nothing; a captured raw pointer would dangle.
    Handle<RadialMenuItem> h = item;
    button->onClick().AddListener([h] {
        if (h) h->OnClick();
    });
    item->slice = slice->gameObject();
    item->sliceImage = wedgeImage;

    // Created after the slice so that it draws over the wedge, and no raycast target, so that
    // clicks on it still reach the wedge's button. It has no sprite yet.
    ui::Image* icon = ui::DefaultControls::CreateImage(root, "Icon");
    icon->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
    icon->SetRaycastTarget(false);
    item->image = icon->gameObject();

    ui::Image* tip = ui::DefaultControls::CreateImage(root, "Tooltip");
    tip->SetColor(hud::kPanelColor);
    tip->SetRaycastTarget(false);
    // Three lines of height 22 at 22, 0 and -22 cover -33 to 33, which leaves 4 pixels above and
    // below in the height of 74.
    tip->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {190.0f, 74.0f});
    SmallText(tip->rectTransform(), "TooltipText", "", 22.0f, 16);
    SmallText(tip->rectTransform(), "HotkeyText", "", 0.0f, 14);
    SmallText(tip->rectTransform(), "AvailableText", "", -22.0f, 14);
    tip->gameObject()->SetActive(false);
    item->tooltip = tip->gameObject();
    return go;
}

}  // namespace

void ToolWheelBuilder::RegisterSliceTemplate() {
    if (!TemplateRegistry::Has("RadialMenuItem")) TemplateRegistry::Register("RadialMenuItem", BuildSlice);
}

QuickAccessWheel* ToolWheelBuilder::BuildQuickAccessWheel(ui::RectTransform* root, DesktopUIManager& owner) {
    ui::RectTransform* rect = ui::RectTransform::Create("QuickAccessWheel", root);
    rect->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f});
    GameObject* go = rect->gameObject();
    auto* wheel = go->AddComponent<QuickAccessWheel>();
    wheel->canvasGroup = go->AddComponent<ui::CanvasGroup>();
    ui::Image* ring = ui::DefaultControls::CreateImage(rect, "Ring");
    ring->rectTransform()->Stretch();
    // Stretched from 64 to 260 pixels, the band from 14 to 30 becomes about 57 to 122, just wide
    // enough for the buttons, whose discs reach from 62 to 122.
    ring->SetSprite(Disc("QuickWheelRing", {0.11f, 0.13f, 0.17f, 0.85f}, 14.0f));
    ring->SetRaycastTarget(false);

    // Member pointers let one loop bind the HUD's method and fill the wheel's field for each
    // material. A new entry also needs the count of six in the loop raised, both in its limit and
    // in the angle.
    struct Entry {
        Handle<GameObject> QuickAccessWheel::*field;
        void (DesktopUIManager::*select)();
        Color color;
        const char* label;
    };
    // Each button chooses its material the way the tool bar's button does.
    const Entry entries[] = {
        {&QuickAccessWheel::road, &DesktopUIManager::SelectRoad, LookOf(Tool::Road).color, "Road"},
        {&QuickAccessWheel::wood, &DesktopUIManager::SelectSegment, LookOf(Tool::Iron).color, "Wood"},
        {&QuickAccessWheel::steel, &DesktopUIManager::SelectSegmentStrong, LookOf(Tool::Steel).color, "Steel"},
        {&QuickAccessWheel::hydraulic, &DesktopUIManager::SelectPiston, LookOf(Tool::Hydraulic).color, "Hydraulic"},
        {&QuickAccessWheel::rope, &DesktopUIManager::SelectRope, LookOf(Tool::Cable).color, "Rope"},
        {&QuickAccessWheel::cable, &DesktopUIManager::SelectCableStrong, {0.30f, 0.32f, 0.36f, 1.0f}, "Steel Cable"}};
    for (int i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        // Sine for x and cosine for y start at the top and go clockwise: entry 0 lies at (0, 92),
        // entry 1 at about (80, 46), entry 3 at (0, -92). Neighbouring centres are 92 apart, so
        // buttons 64 wide do not overlap.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / 6.0f;
        ui::Image* disc = ui::DefaultControls::CreateImage(rect, e.label);
        disc->SetSprite(Disc(e.label, e.color));
        disc->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {92.0f * std::sin(a), 92.0f * std::cos(a)}, {64.0f, 64.0f});
        disc->gameObject()->AddComponent<ui::Button>();
        hud::OnClick(disc->gameObject(), owner, e.select);
        ui::Text* label = hud::Label(disc->rectTransform(), hud::Term(e.label), "Label", 11);
        label->SetAlignment(ui::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        label->rectTransform()->Stretch();
        wheel->*(e.field) = disc->gameObject();
    }
    return wheel;
}

RadialMenuManager* ToolWheelBuilder::BuildRadialMenu(ui::RectTransform* root, DesktopUIManager* owner) {
    // Comes first so that the template is known by the time BuildItems runs; repeated calls are
    // harmless because of the check inside.
    RegisterSliceTemplate();
    ui::RectTransform* rect = ui::RectTransform::Create("RadialToolMenu", root);
    rect->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* menu = rect->gameObject()->AddComponent<RadialMenuManager>();
    menu->hud = owner;
    for (int i = 0; i < static_cast<int>(Tool::Count); ++i) {
        const auto t = static_cast<Tool>(i);
        // The condition groups as (undo or clear) ? 18 : 0, so these two actions get rings and the
        // materials full discs.
        ui::UiSpritePtr icon = Disc(LookOf(t).label, LookOf(t).color, t == Tool::Undooo || t == Tool::Clear ? 18.0f : 0.0f);
        switch (t) {
            case Tool::Road: menu->roadIconResource = icon; break;
            case Tool::Iron: menu->ironIconResource = icon; break;
            case Tool::Steel: menu->steelIconResource = icon; break;
            case Tool::Hydraulic: menu->hydraulcIconResource = icon; break;
            case Tool::Cable: menu->cableIconResource = icon; break;
            case Tool::Suspension: menu->suspensionIconResource = icon; break;
            case Tool::Undooo: menu->undoIconResource = icon; break;
            default: menu->clearIconResource = icon; break;
        }
    }
    // Must follow the icon loop, which fills the fields, and precede the label loop, which walks
    // `items`. That loop skips empty handles and objects without a RadialMenuItem.
    menu->BuildItems();
    // Each slice's tooltip names its material or tool (the template's text is a placeholder).
    for (const Handle<GameObject>& go : menu->items)
        if (RadialMenuItem* item = go ? go->GetComponent<RadialMenuItem>() : nullptr)
            item->SetLocalizedText(hud::Term(LookOf(item->toolType).label));
    return menu;
}

}  // namespace vz::game
