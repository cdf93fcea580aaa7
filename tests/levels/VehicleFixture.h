#pragma once

#include <string>

#include "core/Prefab.h"
#include "core/PrefabFactories.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "pieces/BridgeLayers.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {

// Vehicles from their templates on hand-made ground, driven through the engine's physics.
class VehicleTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BridgeLayers::EnsureNamed();
        PrefabFactories::RegisterVehicles();
    }

    // One frame of 0.02 s is exactly one physics step.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }

    // A static box whose top edge runs from x0 to x1 at height y, turned by `degrees` about its
    // left top corner.
    static GameObject* Ground(float x0, float x1, float y, float degrees = 0.0f, std::string tag = "Untagged") {
        GameObject* go = GameObject::Create("Ground");
        go->SetTag(std::move(tag));
        go->transform()->SetPosition({x0, y, 0.0f});
        go->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({x1 - x0, 1.0f});
        box->SetOffset({(x1 - x0) * 0.5f, -0.5f});
        return go;
    }

    // A vehicle of that template standing at (x, y), frozen as its event would leave it.
    static VehicleBaseBehaviourScript* Spawn(const std::string& prefab, float x = 0.0f, float y = 0.0f) {
        GameObject* go = Prefab{prefab}.Instantiate();
        if (!go) return nullptr;
        go->transform()->SetPosition({x, y + 0.01f, 0.0f});
        return go->GetComponent<VehicleBaseBehaviourScript>();
    }

    // Unfreezes and starts it, as the vehicle event does when its run starts.
    static void Go(VehicleBaseBehaviourScript* v) {
        v->SetKinematic(false);
        v->StartSimulation();
    }

    static Rigidbody2D* Chassis(const VehicleBaseBehaviourScript* v) { return v->chassisRigidBody.get(); }
    static float ChassisX(const VehicleBaseBehaviourScript* v) { return v->_vehicleChassis->transform()->position().x; }
};

}  // namespace vz::game::testing
