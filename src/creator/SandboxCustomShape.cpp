/*
 * Holds a custom shape still while the player builds and lets a dynamic one move during a run.
 * Start subscribes to the two run messages; StartSimulation saves the body's pose and
 * StopSimulation puts it back. The setters for mass, outline and colour skip a part the object
 * lacks.
 */
#include "creator/SandboxCustomShape.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/FlatShapes.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "levels/GhostTerrainComponent.h"
#include "pieces/BridgeLayers.h"

namespace vz::game {

void SandboxCustomShape::Start() {
    // Nothing moves while the player builds: a falling shape waits for the run.
    Hold();
    Messenger::AddListener(StaticStrings::Start, this, &SandboxCustomShape::StartSimulation);
    Messenger::AddListener(StaticStrings::Stop, this, &SandboxCustomShape::StopSimulation);
}

// The listeners are bound to this object, so they must come off before it is gone.
void SandboxCustomShape::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::Start))
        Messenger::RemoveListener(StaticStrings::Start, this, &SandboxCustomShape::StartSimulation);
    if (Messenger::HasEvent(StaticStrings::Stop))
        Messenger::RemoveListener(StaticStrings::Stop, this, &SandboxCustomShape::StopSimulation);
}

// Kinematic is set last and is the type that stays, so gravity does not move the body.
void SandboxCustomShape::Hold() {
    if (auto* body = GetComponent<Rigidbody2D>()) {
        body->SetBodyType(RigidbodyType2D::Static);
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
}

void SandboxCustomShape::StartSimulation() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    // A second start without a stop must not overwrite the saved pose: a shape that began at y 5
    // and has fallen to y 1 still returns to 5.
    if (!running_) {
        runStartPosition_ = body->position();
        runStartRotation_ = body->rotation();
        running_ = true;
    }
    if (isDynamic) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->WakeUp();
    } else {
        Hold();
    }
}

void SandboxCustomShape::StopSimulation() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    Hold();
    if (running_) {
        body->SetPosition(runStartPosition_);
        body->SetRotation(runStartRotation_);
        running_ = false;
    }
    // The velocities are cleared even when no run was recorded.
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
}

void SandboxCustomShape::SetShapeMass(float mass) {
    // The negated test refuses NaN along with 0 and negatives; isfinite refuses infinity.
    if (!(mass > 0.0f) || !std::isfinite(mass)) return;
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetMass(mass);
}

bool SandboxCustomShape::SetColliderPoints(std::span<const Vector2> points) {
    // Tested before either is touched, so collider and mesh are built from the same accepted
    // points.
    if (!GhostTerrainComponent::IsUsableOutline(points)) {
        Log::Warning("Custom shape outline of {} points not usable; shape left as it was", points.size());
        return false;
    }
    if (auto* collider = GetComponent<PolygonCollider2D>()) collider->SetPath(0, {points.begin(), points.end()});
    if (meshObject) {
        if (auto* filter = meshObject->GetComponent<MeshFilter>()) {
            auto mesh = std::make_shared<Mesh>(FlatShapes::Solid(points, {255, 255, 255, 255}, kDepth, -kDepth * 0.5f));
            mesh->SetName("CustomShape");
            filter->SetMesh(std::move(mesh));
        }
    }
    // True means that the outline was usable, even if there was no collider or mesh to take it.
    return true;
}

void SandboxCustomShape::SetCollideWithRoad(bool value) {
    collideWithRoad = value;
    // The layer names must be in place before the lookup.
    BridgeLayers::EnsureNamed();
    const int layer = LayerMask::NameToLayer(value ? "Vehicles_1" : "Road");
    // A negative result means an unknown name: the object keeps its layer, though collideWithRoad
    // has already changed.
    if (layer >= 0) gameObject()->SetLayer(layer);
}

void SandboxCustomShape::SetColor(Color color) {
    if (!meshObject) return;
    if (auto* renderer = meshObject->GetComponent<MeshRenderer>())
        if (Material* material = renderer->material()) material->SetColor(color);
}

}  // namespace vz::game
