/*
 * Times the world controller's Update in the middle of a drag. The setup lays out a grid of
 * anchors with a row of roads, then injects pointer events and runs frames until a drawing is
 * under way. The timed loop calls Update directly and runs no further frames, so the drag stays as
 * the last frame left it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/SettingsManager.h"
#include "engine/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "pieces/PieceTemplates.h"
#include "world/InputWrapper.h"
#include "world/WorldBehaviourScript.h"

namespace {

using vz::game::WorldBehaviourScript;
using Brush = WorldBehaviourScript::BrushType;

// Converts a world point to pixels for the view set up below: 720 pixels over a height of 18 m
// (twice the orthographic size of 9) give 40 pixels a metre, with the world origin at the screen
// centre (640, 360). World (1.5, 0.5) becomes (700, 380). A change to the screen size, the camera
// size or the camera's position must be matched here.
void Pointer(vz::InputEvent::Type type, vz::Vector2 world) {
    vz::InputEvent e;
    e.type = type;
    e.button = 0;
    e.position = {640.0f + world.x * 40.0f, 360.0f + world.y * 40.0f};
    e.hasPosition = true;
    vz::InputSystem::Instance().Inject(e);
}

// The input handler's work in one frame of drawing a wood piece over a field of 1,000 anchors:
// the drag line, the reach outline of every anchor and the auxiliary lines to those within reach,
// each checked against the roads. Budget: 0.5 ms.
void BM_DragFrame(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
    vz::game::PieceTemplates::RegisterAll();
    vz::game::InputWrapper::SimulateTouchWithMouse::Instance().Reset();
    vz::game::SettingsManager* settings = vz::game::SettingsManager::Instance();
    settings->autoTriangulateEnabled = true;
    settings->autoDrawEnabled = false;
    vz::Screen::SetSize(1280, 720);
    vz::GameObject* cameraObject = vz::GameObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<vz::Camera>()->SetOrthographicSize(9.0f);
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -30.0f});

    WorldBehaviourScript* w = WorldBehaviourScript::Instance();
    w->creatorModeActive = false;
    constexpr int kColumns = 50, kRows = 20;
    std::vector<vz::GameObject*> anchors;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            anchors.push_back(w->CreateAnchorAtPosition({-12.0f + 0.5f * column, -5.0f + 0.5f * row}, row == 0));
    // Indices are row times 50 plus column, so this joins neighbours along row 1, at y = -4.5,
    // with 49 roads.
    for (int column = 0; column + 1 < kColumns; ++column)
        w->ConnectAnchors(anchors[static_cast<size_t>(kColumns + column)], anchors[static_cast<size_t>(kColumns + column + 1)],
                          Brush::BrushRoad);
    auto& loop = vz::MainLoop::Instance();
    for (int i = 0; i < 31; ++i) loop.Frame(1.0 / 60.0);
    w->GUIBrushSegment();
    // The origin is exactly the anchor at column 24 of row 10 (-12 + 12, -5 + 5), so the press
    // lands on an anchor. If the grid is moved, this point has to move with it.
    const vz::Vector2 start{0.0f, 0.0f};
    Pointer(vz::InputEvent::Type::MouseMove, start);
    Pointer(vz::InputEvent::Type::MouseDown, start);
    loop.Frame(1.0 / 60.0);
    // Without a drawing under way the loop would time an Update that does none of the drag work,
    // so the run is skipped instead.
    if (!w->drawing) {
        state.SkipWithError("no drawing started");
        return;
    }
    Pointer(vz::InputEvent::Type::MouseMove, start + vz::Vector2{1.5f, 0.5f});
    loop.Frame(1.0 / 60.0);
    // The wrapper keeps this frame's drag, so each call is the handler's work for one drag frame.
    for (auto _ : state) w->Update();
    state.counters["anchors"] = static_cast<double>(w->GetAllAnchors(true).size());
    vz::game::InputWrapper::SimulateTouchWithMouse::Instance().Reset();
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
