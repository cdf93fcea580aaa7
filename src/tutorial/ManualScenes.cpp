/*
 * Registers scenes that either open the manual on a chapter or show a small bridge between two
 * banks. Registering only stores a callback; camera, light and objects are made when the callback
 * runs, and the rest happens in the Start of the component it adds. For a picture, Start turns a
 * Plan into anchors and pieces through the world controller and may then start the simulation. For
 * the manual, Start opens the overlay and a coroutine picks the chapter one frame later.
 */
#include "tutorial/ManualScenes.h"

#include <functional>
#include <string>
#include <vector>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PieceTemplates.h"
#include "tutorial/VuzazevManualIndex.h"
#include "tutorial/VuzazevManualPanel.h"
#include "tutorial/VuzazevOverlay.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;

void Camera2D(Vector2 centre, float size) {
    // The reset comes before the ambient colour is set, since the other way round it would undo
    // that setting.
    RenderSettings::Reset();
    RenderSettings::SetAmbientLight(Color(0.55f, 0.55f, 0.6f));
    auto* cam = Camera::CreateMain(size);
    cam->SetBackgroundColor(Color(0.66f, 0.78f, 0.90f));
    cam->transform()->SetPosition({centre.x, centre.y, -30.0f});
    auto* sun = Light::Create("Sun", {40, 30, 0});
    sun->SetColor(Color(1.0f, 0.97f, 0.9f));
    sun->SetIntensity(0.7f);
}

void Bank(const char* name, float x0, float x1, float top) {
    std::vector<Mesh> parts;
    // The slab reaches 8 units down from top. Both banks are made with top 0, so they fill y = -8
    // to 0 and their inner edges lie at x = -4 and 4, where the bridges have their first two fixed
    // anchors.
    const std::vector<Vector2> outline = FlatShapes::Rectangle(x0, top - 8.0f, x1, top);
    parts.push_back(FlatShapes::Solid(outline, FlatShapes::Hex(0x7a9a52), 4.0f, 0.0f));
    FlatShapes::MeshChild(nullptr, name, FlatShapes::Combine(parts, name), PrefabAssets::Shared().defaultColorMaterial);
}

// A bridge by anchor positions (fixed ones first) and pieces between anchor indices.
struct Plan {
    // Anchor indices run through fixed first and carry on into free: with two fixed anchors,
    // free[0] is anchor 2. Adding a fixed anchor therefore shifts the index of every free one used
    // in pieces and split.
    std::vector<Vector2> fixed;
    std::vector<Vector2> free;
    struct Piece {
        int a, b;
        Brush brush;
    };
    std::vector<Piece> pieces;
    std::vector<int> split;  // anchors made split joints of a drawbridge
};

void Build(const Plan& plan) {
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    std::vector<GameObject*> anchors;
    // This order produces the numbering that the plan's indices rely on. Lookups below use at(),
    // so an index outside the list, a negative one included, throws instead of reading past the
    // end.
    for (Vector2 p : plan.fixed) anchors.push_back(world->CreateAnchorAtPosition(p, true));
    for (Vector2 p : plan.free) anchors.push_back(world->CreateAnchorAtPosition(p, false));
    for (const Plan::Piece& piece : plan.pieces)
        world->ConnectAnchors(anchors.at(static_cast<size_t>(piece.a)), anchors.at(static_cast<size_t>(piece.b)),
                              piece.brush, false, -1, false, false);
    // Joints are split last, once the pieces that meet there have been connected.
    for (int i : plan.split)
        if (auto* a = anchors.at(static_cast<size_t>(i))->GetComponent<AnchorBehaviourScript>())
            a->SetShouldSplitForDrawBridge();
}

// Fixed anchors 0 and 1 on the banks at x = -4 and 4; road anchors 2..4 between them and a truss
// of that height over it (anchors 5..8).
Plan TrussBridge(Brush truss, float height) {
    Plan p;
    p.fixed = {{-4, 0}, {4, 0}};
    p.free = {{-2, 0}, {0, 0}, {2, 0}, {-3, height}, {-1, height}, {1, height}, {3, height}};
    // The deck from left to right. Anchor 1 is the right bank, so it comes last although its
    // number is low.
    const int road[] = {0, 2, 3, 4, 1};
    for (int i = 0; i + 1 < 5; ++i) p.pieces.push_back({road[i], road[i + 1], Brush::BrushRoad});
    // Alternates between deck and top anchors, which gives eight diagonals, each 1 unit across and
    // height units up or down. At height 1.5 a diagonal is about 1.8 long, at 0.4 about 1.08.
    const int zigzag[] = {0, 5, 2, 6, 3, 7, 4, 8, 1};
    for (int i = 0; i + 1 < 9; ++i) p.pieces.push_back({zigzag[i], zigzag[i + 1], truss});
    // The top chord: 5-6, 6-7 and 7-8. With four road pieces and eight diagonals the bridge has 15
    // pieces.
    for (int i = 5; i < 8; ++i) p.pieces.push_back({i, i + 1, truss});
    return p;
}

// The world of a picture: two banks, the bridge, and optionally a run with stress colours.
class PictureScene : public Component {
public:
    // Both fields are assigned after AddComponent has returned, so they must be set before Start
    // runs. An empty function is skipped.
    std::function<void()> build;
    bool run = false;
    void Start() override {
        if (build) build();
        if (!run) return;
        WorldBehaviourScript* world = WorldBehaviourScript::Instance();
        // Stress display is switched on before the run begins, and the run begins only after the
        // bridge is built.
        world->stressShowing = true;
        world->StartSimulation();
    }
};

void RegisterPicture(const std::string& name, Vector2 centre, float size, std::function<void()> build, bool run) {
    // Captures by value, because the callback outlives this call and needs its own copies of the
    // name, view and build function.
    SceneManager::RegisterScene("ManualPicture-" + name, [=](Scene&) {
        // Physics is reset and the piece templates are registered before any bridge is built, as
        // building waits for PictureScene's Start.
        PhysicsWorld::Reset();
        PieceTemplates::EnsureRegistered();
        Camera2D(centre, size);
        Bank("Bank Left", -12.0f, -4.0f, 0.0f);
        Bank("Bank Right", 4.0f, 12.0f, 0.0f);
        auto* scene = GameObject::Create("Picture")->AddComponent<PictureScene>();
        scene->build = build;
        scene->run = run;
    });
}

// Opens the manual once the host has started, then the wanted chapter after the first one.
class OpenManualOn : public Component {
public:
    // Counted from 0, as an index into the panel's list of chapters.
    int32_t chapter = 0;
    void Start() override {
        VuzazevOverlay::Instance()->ShowManual(true);
        StartCoroutine(SelectLater());
    }

private:
    Routine SelectLater() {
        // The panel's index entries are read one frame after ShowManual rather than in the same
        // call.
        co_await Wait::NextFrame();
        GameObject* manual = VuzazevOverlay::Instance()->manual.get();
        auto* panel = manual ? manual->GetComponent<VuzazevManualPanel>() : nullptr;
        // A negative chapter turns into a huge unsigned number and is refused by the same test.
        // With ten entries, 0 to 9 pass; otherwise the manual simply stays as it opened.
        if (!panel || static_cast<size_t>(chapter) >= panel->indices.size()) co_return;
        panel->indices[static_cast<size_t>(chapter)]->Click();
    }
};

void RegisterManual(const std::string& name, int32_t chapter) {
    SceneManager::RegisterScene(name, [chapter](Scene&) {
        Camera2D({0, 0}, 5.0f);
        GameObject::Create("Open Manual")->AddComponent<OpenManualOn>()->chapter = chapter;
    });
}

}  // namespace

void RegisterManualScenes() {
    // "Manual" is registered first and stands for the whole set, so a second call changes nothing.
    if (SceneManager::HasScene("Manual")) return;
    RegisterManual("Manual", 0);
    RegisterManual("ManualVehicles", VuzazevManualPanel::kVehicleChapter);
    // The name counts from 1 and the index from 0: chapter 1 becomes "ManualChapter2" and chapter
    // 9 "ManualChapter10".
    for (int32_t chapter = 1; chapter < 10; ++chapter) RegisterManual("ManualChapter" + std::to_string(chapter + 1), chapter);
    RegisterPicture("building", {0, 0.6f}, 3.2f, [] { Build(TrussBridge(Brush::BrushSegment, 1.5f)); }, false);
    // The same bridge as in "building", but simulated.
    RegisterPicture("run", {0, 0.4f}, 3.2f, [] { Build(TrussBridge(Brush::BrushSegment, 1.5f)); }, true);
    // A truss far too shallow for its span gives way within a second of the run.
    RegisterPicture("collapse", {0, 0.2f}, 3.2f, [] { Build(TrussBridge(Brush::BrushSegment, 0.4f)); }, true);
    RegisterPicture("materials", {0, 1.0f}, 3.4f, [] {
        // Road between the banks held by steel underneath, rope from a wooden tower and a steel cable.
        Plan p;
        // Four fixed anchors come first, so the free ones start at 4: 4 to 6 are the deck, 7 is
        // the point at (0, 2.5) where ropes and cables meet, and 8 is the tower's top at (-4, 2).
        p.fixed = {{-4, 0}, {4, 0}, {-4, -2}, {4, -2}};
        p.free = {{-2, 0}, {0, 0}, {2, 0}, {0, 2.5f}, {-4, 2}};
        p.pieces = {{0, 4, Brush::BrushRoad},        {4, 5, Brush::BrushRoad},      {5, 6, Brush::BrushRoad},
                    {6, 1, Brush::BrushRoad},        {2, 4, Brush::BrushSegmentStrong}, {3, 6, Brush::BrushSegmentStrong},
                    {0, 8, Brush::BrushSegment},     {8, 7, Brush::BrushCableStrong}, {7, 5, Brush::BrushRope},
                    {7, 4, Brush::BrushRope},        {7, 6, Brush::BrushRope},      {7, 1, Brush::BrushCableStrong}};
        Build(p);
    }, false);
    RegisterPicture("drawbridge", {0, 0.8f}, 3.2f, [] {
        // Two halves meeting at a split joint in the middle, each lifted by a piston from below.
        Plan p;
        // Anchors 2 and 3 are the pistons' feet, 1.5 below the deck. The pistons push on 4 and 6,
        // the middle of each half.
        p.fixed = {{-4, 0}, {4, 0}, {-4, -1.5f}, {4, -1.5f}};
        p.free = {{-2, 0}, {0, 0}, {2, 0}};
        p.pieces = {{0, 4, Brush::BrushRoad},   {4, 5, Brush::BrushRoad},   {5, 6, Brush::BrushRoad},
                    {6, 1, Brush::BrushRoad},   {2, 4, Brush::BrushPiston}, {3, 6, Brush::BrushPiston}};
        // Anchor 5 is free[1] at (0, 0), shared by the second and third road pieces.
        p.split = {5};
        Build(p);
    }, false);
}

}  // namespace vz::game
