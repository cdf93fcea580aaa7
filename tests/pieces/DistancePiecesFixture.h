#pragma once

#include <functional>
#include <utility>

#include "BridgeBuilder.h"
#include "core/SettingsManager.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseDistancePiece.h"
#include "pieces/RopeAndDebrisTemplates.h"

namespace vz::game::testing {

// The bridge fixture with the rope, cable and debris templates, and the rope-dynamics setting given
// per test (0: every rope keeps its straight mesh).
class DistancePiecesTest : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        RopeAndDebrisTemplates::RegisterAll();
        SetRopeDynamics(0);
    }

    static void SetRopeDynamics(int value) { SettingsManager::Instance()->ropeDynamics = value; }

    // One frame of 0.02 s is exactly one physics step.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }

    static BaseDistancePiece* Distance(BaseConnectingPiece* piece) { return dynamic_cast<BaseDistancePiece*>(piece); }
    static Rigidbody2D* Body(AnchorBehaviourScript* anchor) { return anchor->gameObject()->GetComponent<Rigidbody2D>(); }
    static DistanceJoint2D* Joint(BaseConnectingPiece* piece) {
        BaseDistancePiece* d = Distance(piece);
        return d ? d->distanceJoint.get() : nullptr;
    }
    static void MoveTo(AnchorBehaviourScript* anchor, Vector2 p) {
        anchor->transform()->SetPosition({p.x, p.y, anchor->transform()->position().z});
    }
};

// Adds a force to a body in every physics step; the force may change from step to step.
class StepForce : public Component {
public:
    Handle<Rigidbody2D> body;
    std::function<Vector2(int step)> force;
    int step = 0;

    void FixedUpdate() override {
        if (Rigidbody2D* b = body.get()) b->AddForce(force(step));
        ++step;
    }

    static StepForce* On(Rigidbody2D* body, std::function<Vector2(int)> force) {
        auto* c = GameObject::Create("load")->AddComponent<StepForce>();
        c->body = body;
        c->force = std::move(force);
        return c;
    }
};

}  // namespace vz::game::testing
