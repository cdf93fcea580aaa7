/*
 * Owns the single simulation core and connects it to the main loop, so that fixed steps, the flush
 * at render time and engine resets all reach the same core object.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/WorldCore.h"
#include "engine/time/MainLoop.h"

namespace vz {

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

PhysicsWorld::PhysicsWorld() : core_(std::make_unique<detail::WorldCore>()) {
    g_current = this;
    MainLoop::Instance().AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    MainLoop::Instance().RemoveSystem(this);
    core_->Forget();
    g_current = nullptr;
}

void PhysicsWorld::Reset() { Instance().Restart(); }

void PhysicsWorld::OnEngineReset() { Restart(); }

void PhysicsWorld::Restart() {
    // The old core is told to forget while it still exists; the world object and its main-loop
    // registration stay as they are.
    core_->Forget();
    core_ = std::make_unique<detail::WorldCore>();
}

void PhysicsWorld::FixedStep(float dt) { core_->Step(dt); }

void PhysicsWorld::Render() {
    core_->FlushShapes();
    core_->Flush();
}

uint64_t PhysicsWorld::stepCount() const { return core_->stepCount(); }

}  // namespace vz
