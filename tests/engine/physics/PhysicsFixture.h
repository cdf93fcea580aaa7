/*
 * Gives each physics test an empty engine and physics world, and helpers to fill and run them.
 * Tests build objects with Make or MakeBody, configure them, and then advance time with Steps,
 * which drives the whole main loop and not just the physics.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"

namespace vz::testing {

// Fresh engine and physics world around every test.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
    }
    // Resets again so that nothing is left for tests that use another fixture.
    void TearDown() override {
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
    }

    // One frame of 0.02 s runs exactly one physics step.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }

    static GameObject* Make(const char* name, Vector2 at, float degrees = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        if (degrees != 0.0f) go->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        return go;
    }

    template <typename Shape>
    static Rigidbody2D* MakeBody(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic,
                                 Shape** shapeOut = nullptr) {
        GameObject* go = Make(name, at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        // The type is set before the collider is added, so the shape joins a body that already has
        // its final type.
        rb->SetBodyType(type);
        auto* shape = go->AddComponent<Shape>();
        if (shapeOut) *shapeOut = shape;
        return rb;
    }
};

}  // namespace vz::testing
