#include "levels/VehicleTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "levels/DecelareWithNoContact.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "levels/VehicleColliderScript.h"
#include "levels/WaterSplashVehicle.h"
#include "pieces/BridgeLayers.h"

namespace vz::game {
namespace {

constexpr float kGravity = 9.81f;
// Tyres grip; trailing wheels slide.
constexpr PhysicsMaterial2D kTyre{1.0f, 0.0f};
constexpr PhysicsMaterial2D kTrailing{0.0f, 0.0f};
// A wheel this much smaller than the largest only trails.
constexpr float kTrailingRatio = 0.8f;
// The swinging part of a crane, outside the vehicle's own weight.
constexpr float kBallMass = 4.0f;
// Frames from zero to full speed.
constexpr float kStepsToTopSpeed = 25.0f;

Bounds MeshBounds(GameObject* go) {
    auto* filter = go ? go->GetComponent<MeshFilter>() : nullptr;
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds{};
}

float WheelRadius(GameObject* wheel) { return MeshBounds(wheel).extents.x; }

// Moves a child of the root under the chassis without changing where it is.
void Adopt(GameObject* child, GameObject* chassis) { child->transform()->SetParent(chassis->transform(), true); }

void AddWheel(GameObject* chassis, GameObject* wheel, float mass, float torque, float frequency, bool driven) {
    auto* body = wheel->AddComponent<Rigidbody2D>();
    body->SetMass(mass);
    auto* circle = wheel->AddComponent<CircleCollider2D>();
    circle->SetRadius(WheelRadius(wheel));
    circle->SetSharedMaterial(driven ? kTyre : kTrailing);

    auto* joint = chassis->AddComponent<WheelJoint2D>();
    joint->SetConnectedBody(body);
    const Vector3 at = wheel->transform()->localPosition();
    joint->SetAnchor({at.x, at.y});
    joint->SetConnectedAnchor({0.0f, 0.0f});
    joint->SetSuspension({0.7f, frequency, 90.0f});
    joint->SetMotor({0.0f, driven ? torque : 0.0f});
}

void HangBall(GameObject* chassis, GameObject* ball, std::vector<Handle<GameObject>>& flipped) {
    Adopt(ball, chassis);
    const Bounds look = MeshBounds(ball->transform()->Find("Body") ? ball->transform()->Find("Body")->gameObject() : nullptr);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetMass(kBallMass);
    auto* circle = ball->AddComponent<CircleCollider2D>();
    // The disc at the bottom of the chain; a little smaller so that it clears the rear wheel.
    const float radius = look.extents.x * 0.85f;
    circle->SetRadius(radius);
    circle->SetOffset({look.center.x, look.min().y + look.extents.x});
    auto* hinge = chassis->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(body);
    const Vector3 tip = ball->transform()->localPosition();
    hinge->SetAnchor({tip.x, tip.y});
    hinge->SetConnectedAnchor({0.0f, 0.0f});
    flipped.emplace_back(ball);
}

}  // namespace

GameObject* VehicleTemplates::AddDrive(GameObject* root, const VehicleDriveSettings& settings) {
    BridgeLayers::EnsureNamed();
    GameObject* chassis = GameObject::Create("Chassis", root->transform());
    GameObject* look = root->transform()->Find("Body") ? root->transform()->Find("Body")->gameObject() : nullptr;
    std::vector<GameObject*> wheels, others;
    GameObject* ball = nullptr;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (child == chassis) continue;
        if (child->CompareTag("Wheel")) wheels.push_back(child);
        else if (child->name() == "Ball") ball = child;
        else others.push_back(child);
    }

    // The chassis box spans the look above the axles: mudguards and arches that reach lower would
    // drag on the road.
    Bounds shape = MeshBounds(look);
    float axle = shape.max().y;
    for (GameObject* w : wheels) axle = std::min(axle, w->transform()->localPosition().y);
    if (shape.min().y < axle) {
        const Vector3 lo{shape.min().x, axle, shape.min().z};
        shape = Bounds((lo + shape.max()) * 0.5f, shape.max() - lo);
    }
    // The look and its extra parts (a light bar) ride on the chassis.
    for (GameObject* part : others) Adopt(part, chassis);
    auto* chassisBody = chassis->AddComponent<Rigidbody2D>();
    chassisBody->SetMass(settings.mass * kChassisShare);
    auto* box = chassis->AddComponent<BoxCollider2D>();
    box->SetSize({shape.size().x, shape.size().y});
    box->SetOffset({shape.center.x, shape.center.y});
    // A vehicle that falls into water splashes once per run.
    chassis->AddComponent<WaterSplashVehicle>();

    // Meets flags, checkpoints and failure zones; centred on the chassis so that mirroring its scale
    // mirrors it.
    GameObject* trigger = GameObject::Create("VehicleCollider", chassis->transform());
    auto* sensor = trigger->AddComponent<BoxCollider2D>();
    sensor->SetIsTrigger(true);
    sensor->SetSize({2.0f * std::max(std::fabs(shape.min().x), std::fabs(shape.max().x)), shape.size().y});
    sensor->SetOffset({0.0f, shape.center.y});
    trigger->AddComponent<VehicleColliderScript>();

    float largest = 0.0f;
    for (GameObject* w : wheels) largest = std::max(largest, WheelRadius(w));
    const float wheelMass = wheels.empty() ? 0.0f : settings.mass * (1.0f - kChassisShare) / static_cast<float>(wheels.size());
    const float torque = settings.torquePerWeight * settings.mass * kGravity * largest;
    for (size_t i = 0; i < wheels.size(); ++i) {
        GameObject* w = wheels[i];
        Adopt(w, chassis);
        AddWheel(chassis, w, wheelMass, torque, settings.suspensionFrequency, WheelRadius(w) >= kTrailingRatio * largest);
        if (i < 2) w->AddComponent<DecelareWithNoContact>()->wheelId = static_cast<int>(i);
    }

    auto* drive = root->AddComponent<VehicleBaseBehaviourScript>();
    drive->_vehicleChassis = chassis;
    drive->displayName = settings.displayName;
    drive->overrideWheelContacts = settings.overrideWheelContacts;
    if (largest > 0.0f) {
        drive->_maxMotorSpeed = settings.topSpeed / largest * Mathf::Rad2Deg;
        drive->_accelerationDelta = drive->_maxMotorSpeed / kStepsToTopSpeed;
    }
    if (ball) HangBall(chassis, ball, drive->objectsToFlipInX);
    root->AddComponent<EngineSound>()->engineType = settings.engine;

    const int layer = LayerMask::NameToLayer("Vehicles_1");
    if (layer >= 0) root->SetLayerRecursively(layer);
    return root;
}

}  // namespace vz::game
