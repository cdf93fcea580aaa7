#include "BridgeBuilder.h"

#include "core/ParameterManager.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "pieces/PieceTemplates.h"

namespace vz::game::testing {

Bridge BuildBridge(const BridgePlan& plan) {
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    Bridge bridge;
    for (const auto& a : plan.anchors) {
        GameObject* go = world->CreateAnchorAtPosition(a.position, a.fixed);
        bridge.anchors.emplace_back(go ? go->GetComponent<AnchorBehaviourScript>() : nullptr);
    }
    for (const auto& p : plan.pieces) {
        GameObject* a = bridge.anchor(static_cast<size_t>(p.a))->gameObject();
        GameObject* b = bridge.anchor(static_cast<size_t>(p.b))->gameObject();
        GameObject* go = world->ConnectAnchors(a, b, p.brush);
        bridge.pieces.emplace_back(go ? go->GetComponent<BaseConnectingPiece>() : nullptr);
    }
    return bridge;
}

void WaitForCameraAtRest() {
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    for (int i = 0; i < 120 && world->IsCameraAnimating(); ++i) MainLoop::Instance().Frame(1.0 / 60.0);
}

void StartRun(int extraFrames) {
    // A start is refused while the camera still moves from the last stop: wait it out, as a player would.
    WaitForCameraAtRest();
    WorldBehaviourScript::Instance()->StartSimulation();
    // The camera's move time plus one frame for the delayed start to resume.
    int frames = static_cast<int>(WorldBehaviourScript::cameraChangeDuration * 60.0f) + 2 + extraFrames;
    for (int i = 0; i < frames; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
}

void PiecesTest::SetUp() {
    EngineTest::SetUp();
    PhysicsWorld::Reset();
    PieceTemplates::RegisterAll();
    Random::InitState(12345);
}

void PiecesTest::TearDown() {
    EngineTest::TearDown();
    PhysicsWorld::Reset();
}

}  // namespace vz::game::testing
