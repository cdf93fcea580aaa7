/*
 * Builds the level grid scene in code: camera, canvas, grid area, preview label and quit button.
 * EnsureRegistered makes the entry template and the scene known by name, and the scene's builder
 * then calls Build. Build fills the handles that LevelManagerUI reads when it starts; the entries
 * come later, when the grid instantiates its prefab by the template name and MakeEntry is run for
 * each.
 */
#include "ui/menus/LevelGridScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menus/LevelManagerUI.h"
#include "ui/menus/LevelSelectButton.h"
#include "ui/menus/MenuWidgets.h"

namespace vz::game {
namespace {

using ui::RectTransform;

// One entry: a flat button with its label, wired to its LevelSelectButton.
GameObject* MakeEntry(Transform* parent) {
    auto* rt = RectTransform::Create(LevelGridScene::kEntryTemplate,
                                     parent ? RectTransform::Of(parent->gameObject()) : nullptr);
    rt->Place({0.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {196.0f, 26.0f});
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<ui::Image>();
    image->SetColor({0.20f, 0.24f, 0.31f, 1.0f});
    auto* entry = go->AddComponent<LevelSelectButton>();
    // The listeners capture this handle and test it on each call, so an event that arrives after
    // the entry is gone does nothing.
    Handle<LevelSelectButton> e = entry;
    go->AddComponent<ui::Button>()->onClick().AddListener([e] {
        if (e) e->Click();
    }, entry);
    auto* trigger = go->AddComponent<ui::EventTrigger>();
    trigger->AddListener(ui::EventTriggerType::PointerEnter, [e](ui::PointerEventData&) {
        if (e) e->OnEnterMouse();
    }, entry);
    trigger->AddListener(ui::EventTriggerType::PointerExit, [e](ui::PointerEventData&) {
        if (e) e->OnExitMouse();
    }, entry);
    ui::Text* label = MenuWidgets::Label(rt, "", "Label", 13);
    label->SetAlignment(ui::TextAnchor::MiddleLeft);
    // The insets keep the left-aligned text off the button's edge.
    label->rectTransform()->Stretch(6.0f, 0.0f, 4.0f, 0.0f);
    return go;
}

}  // namespace

void LevelGridScene::EnsureRegistered() {
    // The two tests make repeated calls harmless. Build calls this as well, so the template is
    // registered before the grid needs it, even if Build is run directly.
    if (!TemplateRegistry::Has(kEntryTemplate)) TemplateRegistry::Register(kEntryTemplate, MakeEntry);
    if (!SceneManager::HasScene(kSceneName)) SceneManager::RegisterScene(kSceneName, [](Scene&) { Build(); });
}

void LevelGridScene::Build() {
    EnsureRegistered();
    Camera::CreateMain(5.0f)->SetBackgroundColor({0.09f, 0.11f, 0.15f, 1.0f});
    ui::Canvas* canvas = ui::Canvas::Create("LevelGridCanvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    RectTransform* root = canvas->rectTransform();
    RectTransform* area = RectTransform::Create("LevelGrid", root);
    area->Stretch(0.0f, 60.0f, 0.0f, 0.0f);
    // The area stays inactive while the grid's handles are filled in. The last line of Build turns
    // it on, after listView, buttonPrefab and levelPreviewText are set; new handles that Start
    // needs belong before that line.
    area->gameObject()->SetActive(false);
    auto* grid = area->gameObject()->AddComponent<LevelManagerUI>();
    grid->listView = RectTransform::Create("ListView", area)->gameObject();
    RectTransform::Of(grid->listView.get())->Stretch();
    grid->buttonPrefab = Prefab{kEntryTemplate};
    ui::Text* preview = MenuWidgets::Label(root, "", "LevelPreviewText", 18);
    MenuWidgets::TopLeft(preview->rectTransform(), 12.0f, 0.0f, 900.0f, 40.0f);
    preview->rectTransform()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {12.0f, 12.0f}, {900.0f, 36.0f});
    // Hidden until the first hover, when ShowPreviewText activates it.
    preview->gameObject()->SetActive(false);
    grid->levelPreviewText = preview;
    Handle<LevelManagerUI> g = grid;
    GameObject* quit = MenuWidgets::Button(root, "Quit", MenuWidgets::Term("Exit"), grid, [g] {
        if (g) g->Quit();
    });
    RectTransform::Of(quit)->Place({1.0f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 10.0f}, {140.0f, 40.0f});
    area->gameObject()->SetActive(true);
}

}  // namespace vz::game
