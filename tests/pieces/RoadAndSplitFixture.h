#pragma once

#include "BridgeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "pieces/BaseDistancePiece.h"
#include "pieces/BridgeLayers.h"
#include "pieces/RoadAndChooserTemplates.h"

namespace vz::game::testing {

// The bridge fixture with the road and chooser templates and the bridge's named layers.
class RoadAndSplitTest : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        BridgeLayers::EnsureNamed();
        RoadAndChooserTemplates::RegisterAll();
    }

    // One frame of 0.02 s is exactly one physics step.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }
};

inline Rigidbody2D* Body(GameObject* go) { return go ? go->GetComponent<Rigidbody2D>() : nullptr; }
inline Rigidbody2D* Body(const Component* c) { return c ? Body(c->gameObject()) : nullptr; }
inline Vector2 Plane(const Component* c) { return c->transform()->position().xy(); }

}  // namespace vz::game::testing
