// The world map's scene: the islands and cubes first, then the marker and the camera, then the
// interface (labels, arrows, modifiers, panels, the loading cover) and the manager that ties them.
#include "ui/menus/LevelSelectScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/FlatShapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "ui/menus/LevelSelectCubeItem.h"
#include "ui/menus/LevelSelectLeaderboardsPanel.h"
#include "ui/menus/LevelSelectManager.h"
#include "ui/menus/LevelSelectSwipey.h"
#include "ui/menus/MenuWidgets.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game {
namespace {

using namespace MenuWidgets;
using ui::RectTransform;

// Every call makes a separate material, so objects that should share one must be given the same
// returned pointer, as the cubes are.
std::shared_ptr<Material> Lit(Color color) {
    auto m = std::make_shared<Material>("Lit/VertexColor");
    m->SetColor(color);
    return m;
}

// A box of the given size whose base sits on its origin.
std::shared_ptr<Mesh> Box(float w, float h, float d) {
    // The outline runs from y 0 up to h while x and z stay centred: Box(64, 1, 80) spans x -32 to
    // 32, y 0 to 1 and z -40 to 40.
    auto outline = FlatShapes::Rectangle(-w / 2.0f, 0.0f, w / 2.0f, h);
    return std::make_shared<Mesh>(FlatShapes::Solid(outline, {255, 255, 255, 255}, d, -d / 2.0f));
}

// A box centred on its origin.
std::shared_ptr<Mesh> CentredBox(float size) {
    // Centred on all three axes, so a cube has to be lifted by half its scaled height to rest on
    // the ground, which BuildWorld does with half of kCubeScale.
    auto outline = FlatShapes::Rectangle(-size / 2.0f, -size / 2.0f, size / 2.0f, size / 2.0f);
    return std::make_shared<Mesh>(FlatShapes::Solid(outline, {255, 255, 255, 255}, size, -size / 2.0f));
}

// Indexed by world, like cameraPositions and the groups table in Build, so all three must keep one
// order: entry 0 goes with alpineTilesGroup and entry 7 with secretTilesGroup.
const Color kGroundColours[LevelSelectManager::kWorldCount] = {
    {0.42f, 0.66f, 0.36f, 1.0f}, {0.86f, 0.72f, 0.45f, 1.0f}, {0.90f, 0.93f, 0.97f, 1.0f}, {0.70f, 0.60f, 0.46f, 1.0f},
    {0.88f, 0.55f, 0.70f, 1.0f}, {0.62f, 0.78f, 0.56f, 1.0f}, {0.35f, 0.75f, 0.70f, 1.0f}, {0.45f, 0.47f, 0.50f, 1.0f},
};

// One cube: the named, tappable root on the island, the group that rises under the marker, and the
// box that takes the completion colour.
LevelSelectCubeItem* MakeCube(Transform* group, Vector3 position, const std::shared_ptr<Mesh>& mesh,
                              const std::shared_ptr<Material>& material) {
    // The root holds the name, the collider and the scale, and only MoveGroup is meant to rise, so
    // the tappable box stays in place when the visible cube lifts.
    GameObject* root = GameObject::Create(LevelSelectCubeItem::kObjectName, group);
    root->transform()->SetLocalPosition(position);
    // The mesh has an edge of 1, so this makes the cube 2.2 wide. The children inherit the scale:
    // raising MoveGroup by a local 1 lifts the box by 2.2 in the world.
    root->transform()->SetLocalScale({LevelSelectScene::kCubeScale, LevelSelectScene::kCubeScale,
                                      LevelSelectScene::kCubeScale});
    root->AddComponent<BoxCollider>();
    GameObject* move = GameObject::Create("MoveGroup", root->transform());
    GameObject* box = FlatShapes::MeshChild(move->transform(), "Cube", mesh, material);
    auto* item = root->AddComponent<LevelSelectCubeItem>();
    // Both references are set only after the component is added, so nothing that runs during
    // AddComponent can rely on them.
    item->moveGroup = move;
    item->cube = box;
    return item;
}

// Places the island and the tile group at the world's camera x, then lays the cubes as children of
// the group in rows of five. The returned group is what Build stores in the map for this world.
GameObject* BuildWorld(int index, int cubeCount, const std::shared_ptr<Mesh>& cubeMesh,
                       const std::shared_ptr<Material>& cubeMaterial) {
    const float cx = LevelSelectManager::cameraPositions[index].x;
    // A base at y -1 and a height of 1 put the island's top at y 0, the level the cubes rest on.
    // The island is not a child of the tile group, so moving or hiding the group does not affect
    // it.
    GameObject* island = FlatShapes::MeshChild(nullptr, std::string("Island") + std::to_string(index), Box(64.0f, 1.0f, 80.0f),
                                               Lit(kGroundColours[index]), {cx, -1.0f, 10.0f});
    GameObject* group = GameObject::Create(std::string("Tiles") + std::to_string(index));
    group->transform()->SetPosition({cx, 0.0f, 0.0f});
    const float half = LevelSelectScene::kCubeScale / 2.0f;
    for (int k = 0; k < cubeCount; ++k) {
        const int row = k / 5;
        // Odd rows run backwards, so the path snakes and consecutive cubes are always neighbours.
        // Cube 4 ends row 0 in column 4, cube 5 starts row 1 in column 4, cube 9 ends it in column
        // 0 and cube 10 starts row 2 there.
        const int column = row % 2 == 0 ? k % 5 : 4 - k % 5;
        // Local to the group. Columns 0 to 4 give x -10 to 10 and rows 0 to 2 give z -6, 0 and 6,
        // so fifteen cubes are centred on the group's origin. The ten cubes of the secret world
        // fill only the rows at z -6 and 0.
        const Vector3 p{(static_cast<float>(column) - 2.0f) * LevelSelectScene::kCubeSpacing, half,
                        (static_cast<float>(row) - 1.0f) * LevelSelectScene::kRowSpacing};
        MakeCube(group->transform(), p, cubeMesh, cubeMaterial);
    }
    (void)island;
    return group;
}

// The marker that stands on the current cube: a red post with a flag.
GameObject* MakeMarker() {
    GameObject* marker = GameObject::Create(LevelSelectManager::kMarkerName);
    // The marker's origin is at its foot, so the collider's centre is raised by half its height to
    // cover y 0 to 1, the full length of the post. At 0.5 it is wider than the thin post of 0.12,
    // which makes the marker easier to tap.
    auto* collider = marker->AddComponent<BoxCollider>();
    collider->SetCenter({0.0f, 0.5f, 0.0f});
    collider->SetSize({0.5f, 1.0f, 0.5f});
    FlatShapes::MeshChild(marker->transform(), "Post", Box(0.12f, 1.0f, 0.12f), Lit({0.25f, 0.22f, 0.20f, 1.0f}));
    // The flag starts at the post's middle and reaches x 0.445. Its top is at 0.68 + 0.3 = 0.98,
    // just under the post's top at 1.
    FlatShapes::MeshChild(marker->transform(), "Flag", Box(0.45f, 0.3f, 0.08f), Lit({0.90f, 0.20f, 0.15f, 1.0f}),
                          {0.22f, 0.68f, 0.0f});
    return marker;
}

// Returns only the count, because the caption keeps its text once set here. The 0/0 is a
// placeholder until the map writes real numbers.
Handle<ui::Text> CountLabel(RectTransform* parent, const char* term, const char* name, float x, float y) {
    ui::Text* caption = Label(parent, Term(term), std::string(name) + "Caption", 16);
    TopLeft(caption->rectTransform(), x, y, 120.0f, 24.0f);
    ui::Text* count = Label(parent, "0/0", name, 16);
    count->SetAlignment(ui::TextAnchor::UpperRight);
    // Caption and count together take 120 + 56 = 176 units, so labels in one row need at least
    // that step. The world row steps by 200 and ends at 400 + 176 = 576, exactly its parent's
    // width.
    TopLeft(count->rectTransform(), x + 120.0f, y, 56.0f, 24.0f);
    return count;
}

// Two equal glyphs lie on the same spot, the grey one created first. Only the gold one is
// returned, so switching it off leaves the grey star as the empty state.
GameObject* Star(RectTransform* parent, const char* name, float x) {
    ui::Text* back = Label(parent, "\u2605", std::string(name) + "Back", 34);
    back->SetColor({0.35f, 0.37f, 0.42f, 1.0f});
    back->SetAlignment(ui::TextAnchor::MiddleCenter);
    At(back->rectTransform(), {0.5f, 0.0f}, x, 100.0f, 40.0f, 40.0f);
    ui::Text* fill = Label(parent, "\u2605", name, 34);
    fill->SetColor({1.0f, 0.80f, 0.20f, 1.0f});
    fill->SetAlignment(ui::TextAnchor::MiddleCenter);
    At(fill->rectTransform(), {0.5f, 0.0f}, x, 100.0f, 40.0f, 40.0f);
    return fill->gameObject();
}

using Action = void (LevelSelectManager::*)();

// An empty holder of 80 x 80 at offset from the anchor point.
GameObject* Child(RectTransform* parent, const char* name, Vector2 anchor, Vector2 offset) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, {0.5f, 0.5f}, offset, {80.0f, 80.0f});
    return rt->gameObject();
}

// Wires a button to a map method without parameters. Handlers that take an argument, such as
// ToggleTutorialPanel, need a lambda of their own.
GameObject* Control(LevelSelectManager* map, RectTransform* parent, const char* name, const std::string& label,
                    Action action) {
    Handle<LevelSelectManager> h = map;
    return Button(parent, name, label, map, [h, action] {
        // The handle is tested at click time, so a button that outlives the map does nothing
        // instead of calling through a dead pointer.
        if (h) (h.get()->*action)();
    });
}

ui::Toggle* Modifier(RectTransform* parent, const char* term, const char* name, float y) {
    ui::Toggle* toggle = ui::DefaultControls::CreateToggle(parent, Term(term), name);
    TopLeft(RectTransform::Of(toggle->gameObject()), 14.0f, y, 230.0f, 26.0f);
    // The search includes inactive children. White keeps the text readable on the dark panel
    // colour, and a toggle without a text child is simply left as it is.
    if (auto* label = toggle->gameObject()->GetComponentInChildren<ui::Text>(true)) label->SetColor(Color::white());
    return toggle;
}

// Creates the widgets under one canvas and stores in the map those it has to change later. The
// map's object must still be inactive here, since its references fill up step by step until the
// last line.
void BuildInterface(LevelSelectManager* map) {
    ui::Canvas* canvas = ui::Canvas::Create("LevelSelectCanvas");
    // Positions and sizes below are in units of this 1280 x 720 layout, not in screen pixels.
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas->gameObject()->AddComponent<ui::CanvasGroup>();
    RectTransform* root = canvas->rectTransform();
    map->canvasObject = canvas->gameObject();

    ui::Text* title = Label(root, "", "WorldTitle", 40);
    title->SetFontStyle(ui::UiFontStyle::Bold);
    title->SetAlignment(ui::TextAnchor::MiddleCenter);
    At(title->rectTransform(), {0.5f, 1.0f}, 0.0f, -40.0f, 700.0f, 56.0f);
    map->worldTitle = title;

    RectTransform* world = RectTransform::Create("WorldLabels", root);
    world->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -72.0f}, {576.0f, 30.0f});
    map->worldLevelsCompletedLabel = CountLabel(world, "Completed", "WorldCompleted", 0.0f, 0.0f);
    map->worldLevelsCompletedUnderBudgetLabel = CountLabel(world, "Under Budget", "WorldUnderBudget", 200.0f, 0.0f);
    map->worldLevelsCompletedUnderBudgetNoBreaksLabel = CountLabel(world, "Win", "WorldNoBreaks", 400.0f, 0.0f);

    RectTransform* totals = RectTransform::Create("Totals", root);
    totals->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}, {180.0f, 100.0f});
    ui::Text* totalTitle = Label(totals, Term("Total"), "TotalTitle", 18);
    TopLeft(totalTitle->rectTransform(), 0.0f, 0.0f, 220.0f, 24.0f);
    // Rows 24 high start at 26, 50 and 74, so the last one ends at 98 within the parent's height
    // of 100.
    map->totalLabel = CountLabel(totals, "Completed", "Total", 0.0f, 26.0f);
    map->totalUnderBudgetLabel = CountLabel(totals, "Under Budget", "TotalUnderBudget", 0.0f, 50.0f);
    map->totalUnderBudgetNoBreaksLabel = CountLabel(totals, "Win", "TotalNoBreaks", 0.0f, 74.0f);

    // The title stands on the island, and a white title vanishes on the light grounds (Snow above
    // all), so it gets a dark plate of its own.
    ui::Image* plate = ui::DefaultControls::CreatePanel(root, "LevelTitlePlate");
    plate->SetColor(kPanelColor);
    // The plate is only a backdrop, so it must not catch pointer hits meant for what lies behind
    // it.
    plate->SetRaycastTarget(false);
    At(plate->rectTransform(), {0.5f, 0.0f}, 0.0f, 150.0f, 620.0f, 44.0f);
    ui::Text* level = Label(root, "", "LevelTitle", 28);
    level->SetAlignment(ui::TextAnchor::MiddleCenter);
    At(level->rectTransform(), {0.5f, 0.0f}, 0.0f, 150.0f, 900.0f, 40.0f);
    map->levelTitle = level;
    map->star1_fill = Star(root, "Star1", -44.0f);
    map->star2_fill = Star(root, "Star2", 0.0f);
    map->star3_fill = Star(root, "Star3", 44.0f);
    GameObject* play = Control(map, root, "PlayButton", Term("Play"), &LevelSelectManager::StartLevelBiatch);
    At(RectTransform::Of(play), {0.5f, 0.0f}, 0.0f, 44.0f, 200.0f, 48.0f);

    // The map keeps the holder rather than the button, and the button stretches to fill it, so
    // toggling the holder shows or hides the whole arrow. Centred 60 from the left edge and 80
    // wide, it spans 20 to 100.
    GameObject* prev = Child(root, "PrevWorldPanel", {0.0f, 0.5f}, {60.0f, 0.0f});
    GameObject* prevButton = Control(map, RectTransform::Of(prev), "PrevButton", "<", &LevelSelectManager::PrevWorldClicked);
    RectTransform::Of(prevButton)->Stretch();
    map->prevWorldPanel = prev;
    GameObject* next = Child(root, "NextWorldPanel", {1.0f, 0.5f}, {-60.0f, 0.0f});
    GameObject* nextButton = Control(map, RectTransform::Of(next), "NextButton", ">", &LevelSelectManager::NextWorldClicked);
    RectTransform::Of(nextButton)->Stretch();
    map->nextWorldPanel = next;
    ui::Text* hint = Label(root, "? ? ?", "NextWorldIlluminatiPanel", 30);
    hint->SetColor({0.55f, 1.0f, 0.55f, 1.0f});
    hint->SetAlignment(ui::TextAnchor::MiddleCenter);
    At(hint->rectTransform(), {1.0f, 0.5f}, -60.0f, 70.0f, 100.0f, 40.0f);
    // Hidden from the start, so it appears only if the map activates it.
    hint->gameObject()->SetActive(false);
    map->nextWorldIlluminatiPanel = hint->gameObject();

    GameObject* back = Control(map, root, "BackButton", Term("Main Menu"), &LevelSelectManager::GoToMainMenu);
    TopLeft(RectTransform::Of(back), 16.0f, 16.0f, 160.0f, 40.0f);
    Handle<LevelSelectManager> h = map;
    GameObject* tutorial = Button(root, "TutorialButton", Term("Tutorial"), map, [h] {
        if (h) h->ToggleTutorialPanel(true);
    });
    TopLeft(RectTransform::Of(tutorial), 16.0f, 64.0f, 160.0f, 40.0f);

    ui::Image* modifiers = ui::DefaultControls::CreatePanel(root, "ModifiersPanel");
    modifiers->SetColor(kPanelColor);
    modifiers->rectTransform()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {16.0f, 16.0f}, {260.0f, 104.0f});
    RectTransform* mrt = modifiers->rectTransform();
    ui::Text* mtitle = Label(mrt, Term("Modifiers"), "Title", 18);
    TopLeft(mtitle->rectTransform(), 14.0f, 8.0f, 230.0f, 24.0f);
    // The rows span 40 to 66 and 70 to 96 in a panel 104 high, so another modifier needs a taller
    // panel.
    map->unlimitedBudget = Modifier(mrt, "Unlimited Budget", "UnlimitedBudget", 40.0f);
    map->unlimitedMaterials = Modifier(mrt, "Unlimited Materials", "UnlimitedMaterials", 70.0f);
    modifiers->gameObject()->SetActive(false);
    map->modifiersPanel = modifiers->gameObject();

    GameObject* tutorialPanel = Panel(root, "TutorialPanel", Term("Tutorial"), 420.0f, 180.0f);
    GameObject* replay = Control(map, RectTransform::Of(tutorialPanel), "ReplayTutorial", Term("Play"),
                                 &LevelSelectManager::ReplayTutorial);
    At(RectTransform::Of(replay), {0.5f, 0.0f}, -90.0f, 44.0f, 150.0f, 44.0f);
    GameObject* close = Button(RectTransform::Of(tutorialPanel), "Close", Term("Close"), map, [h] {
        if (h) h->ToggleTutorialPanel(false);
    });
    At(RectTransform::Of(close), {0.5f, 0.0f}, 90.0f, 44.0f, 150.0f, 44.0f);
    map->tutorialPanel = tutorialPanel;

    ui::Image* info = ui::DefaultControls::CreatePanel(root, "LevelInfoPanel");
    info->SetColor(kPanelColor);
    // Anchored to the canvas corner with its pivot at the middle of the bottom edge, so a position
    // given to the panel is where its bottom centre goes.
    info->rectTransform()->Place({0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {240.0f, 90.0f});
    ui::Text* infoTitle = Label(info->rectTransform(), "", "Title", 18);
    TopLeft(infoTitle->rectTransform(), 10.0f, 8.0f, 220.0f, 24.0f);
    ui::Text* infoText = Label(info->rectTransform(), "", "Description", 14);
    TopLeft(infoText->rectTransform(), 10.0f, 34.0f, 220.0f, 22.0f);
    map->levelInfoTitle = infoTitle;
    map->levelInfoDescription = infoText;
    const char* icons[3] = {"IconCompleted", "IconUnderBudget", "IconNoBreak"};
    // Pairs with the names above by index, so both lists must keep the same order. The pointers
    // lead into the map's own fields, which the loop fills.
    Handle<GameObject>* iconFields[3] = {&map->levelInfoIconCompleted, &map->levelInfoIconCompletedUnderBudget,
                                         &map->levelInfoIconCompletedNoBreak};
    for (int i = 0; i < 3; ++i) {
        ui::Text* icon = Label(info->rectTransform(), "\u2605", icons[i], 18);
        icon->SetColor({1.0f, 0.80f, 0.20f, 1.0f});
        // The step of 24 puts the 22-wide icons at x 10, 34 and 58.
        TopLeft(icon->rectTransform(), 10.0f + 24.0f * static_cast<float>(i), 60.0f, 22.0f, 22.0f);
        *iconFields[i] = icon->gameObject();
    }
    info->gameObject()->SetActive(false);
    map->levelInfoPanel = info->gameObject();

    GameObject* boards = Panel(root, "LeaderboardsPanel", Term("Leaderboards"), 520.0f, 320.0f);
    auto* tabs = boards->AddComponent<LevelSelectLeaderboardsPanel>();
    RectTransform* brt = RectTransform::Of(boards);
    // The tab buttons call the panel's own component and not the map, so they guard a handle to
    // that component.
    Handle<LevelSelectLeaderboardsPanel> t = tabs;
    GameObject* boardsTab = Button(brt, "ButtonLeaderboards", Term("Leaderboards"), tabs, [t] {
        if (t) t->SelectLeaderboards();
    });
    TopLeft(RectTransform::Of(boardsTab), 20.0f, 56.0f, 230.0f, 36.0f);
    GameObject* ranksTab = Button(brt, "ButtonRankings", Term("MyRanks"), tabs, [t] {
        if (t) t->SelectRankings();
    });
    // Two tabs of 230 at x 20 and 270 leave 20 units at both sides and between them in the
    // 520-wide panel.
    TopLeft(RectTransform::Of(ranksTab), 270.0f, 56.0f, 230.0f, 36.0f);
    tabs->buttonLeaderboards = boardsTab->GetComponent<OutlineButton>();
    tabs->buttonRankings = ranksTab->GetComponent<OutlineButton>();
    // Both pages share one position, so only one should be visible at a time.
    tabs->leaderboards = Child(brt, "Leaderboards", {0.5f, 0.5f}, {0.0f, -30.0f});
    tabs->rankings = Child(brt, "Rankings", {0.5f, 0.5f}, {0.0f, -30.0f});
    map->leadeboardsPanel = boards;
    map->achievementsPanel = Panel(root, "AchievementsPanel", Term("Achievements"), 520.0f, 320.0f);

    // Created last, which makes it the final child of the root, after all the panels and buttons
    // it has to cover.
    GameObject* cover = Cover(root, "LevelLoadingPanel");
    ui::Text* loading = Label(RectTransform::Of(cover), Term("Loading"), "LoadingText", 28);
    loading->SetAlignment(ui::TextAnchor::MiddleCenter);
    loading->rectTransform()->Stretch();
    map->levelLoadingPanel = cover;
}

}  // namespace

void LevelSelectScene::EnsureRegistered() {
    const std::string name(LevelManager::kLevelSelectScene);
    // The check lets callers repeat this freely: a name already registered keeps its builder.
    // Build's returned pointer is dropped here, as a scene load has no use for it.
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [](Scene&) { Build(); });
}

LevelSelectManager* LevelSelectScene::Build() {
    RenderSettings::Reset();
    Camera* camera = Camera::CreateMain(5.0f);
    camera->SetOrthographic(false);
    camera->SetFieldOfView(kFieldOfView);
    camera->SetFarClipPlane(400.0f);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f, 1.0f});
    // A starting view of world 0 only; the manager's Start moves the camera to where the player
    // left off.
    camera->transform()->SetPosition(LevelSelectManager::cameraPositions[0]);
    camera->transform()->SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    Light::Create("Main Light", {50.0f, -30.0f, 0.0f});

    GameObject* managerObject = GameObject::Create("LevelSelectManager");
    // Inactive before the manager is added, so the manager does not start while its materials,
    // groups, marker and interface are still unset.
    managerObject->SetActive(false);
    auto* map = managerObject->AddComponent<LevelSelectManager>();
    // One mesh serves every cube, 7 x 15 + 10 = 115 in total, and all of them begin with the same
    // unlocked material.
    auto cubeMesh = CentredBox(1.0f);
    map->levelCubeUnlockedMaterial = Lit({0.78f, 0.80f, 0.84f, 1.0f});
    map->levelCubeLockedMaterial = Lit({0.40f, 0.40f, 0.42f, 1.0f});
    map->levelCubeCompletedMaterial = Lit({0.40f, 0.72f, 0.95f, 1.0f});
    map->levelCubeCompletedUnderBudgetMaterial = Lit({0.30f, 0.85f, 0.40f, 1.0f});
    map->levelCubeCompletedNoBreaksMaterial = Lit({1.0f, 0.78f, 0.20f, 1.0f});
    map->defaultMaterial = Lit({1.0f, 1.0f, 1.0f, 1.0f});
    // The position in this table is the world index, which also selects the camera x and the
    // ground colour in BuildWorld. Swapping two entries would put a world's cubes on another
    // world's island.
    Handle<GameObject>* groups[LevelSelectManager::kWorldCount] = {
        &map->alpineTilesGroup, &map->desertTilesGroup, &map->snowTilesGroup,    &map->ancientTilesGroup,
        &map->funlandTilesGroup, &map->zenTilesGroup,   &map->tropicalTilesGroup, &map->secretTilesGroup};
    for (int i = 0; i < LevelSelectManager::kWorldCount; ++i) {
        // The secret world is the last index and has 10 cubes; the seven regular ones have 15.
        const int count = i == LevelSelectManager::kWorldCount - 1 ? kCubesInSecretWorld : kCubesPerWorld;
        *groups[i] = BuildWorld(i, count, cubeMesh, map->levelCubeUnlockedMaterial);
    }
    GameObject* marker = MakeMarker();
    marker->SetActive(false);
    map->currentLevelPlaceHolder = marker;

    auto* swipey = camera->gameObject()->AddComponent<LevelSelectSwipey>();
    swipey->cam = camera;
    swipey->manager = map;
    BuildInterface(map);
    // Must stay the last step: from here the manager can run, and it expects the references
    // assigned above.
    managerObject->SetActive(true);
    return map;
}

}  // namespace vz::game
