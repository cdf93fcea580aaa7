// The placement grid, snapping, picking, edge panning, the background grid, the cursors and the
// reach circle of the world controller.
#include <cstdint>
#include <vector>

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "tutorial/TutorialManager.h"
#include "world/LinesCanvasManager.h"
#include "world/PlacementGrid.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// Each hot spot is one number that ApplyCursor passes for both x and y.
constexpr int kCursorHotSpot = 2;
constexpr int kMoveCursorHotSpot = 16;

// With custom cursors switched off, or without an image, this returns before calling the platform,
// so whatever cursor was set before stays.
void ApplyCursor(const std::shared_ptr<Texture2D>& image, int hotSpot) {
    if (!SettingsManager::Instance()->CustomCursorsEnabled()) return;
    if (!image) return;
    std::vector<Color32> pixels = image->GetPixels32();
    const int w = image->width();
    const int h = image->height();
    // Textures keep their bottom row first; the platform wants the top row first.
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    // Walking y downward flips the rows while x keeps its direction. In a 32 by 32 image the first
    // pixel copied has index 31 * 32 + 0 = 992, the left end of the top row, and the last has
    // index 31.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Color32& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    Platform::SetCursor(rgba, w, h, hotSpot, hotSpot);
}

}  // namespace

bool WorldBehaviourScript::TutorialActive() const {
    // The manager may be absent, which counts as no tutorial running.
    const TutorialManager* tutorial = tutorialManager.get();
    return tutorial && tutorial->tutorialActive;
}

Vector3 WorldBehaviourScript::CastRayToPlane(const Ray& ray) { return PlacementGrid::CrossingOfPlaneZ0(ray.origin, ray.direction); }

// The screen point becomes a ray through the main camera, and the result is where that ray crosses
// the plane z = 0. Without a main camera a default Vector2 comes back, which a caller can't tell
// from a real point of the same value.
Vector2 WorldBehaviourScript::GetPosition(Vector2 screenPoint) const {
    Camera* camera = Camera::main();
    if (!camera) return {};
    Vector3 p = CastRayToPlane(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
    return {p.x, p.y};
}

Vector2 WorldBehaviourScript::ValidPositionWithinRangeOfReferencePosition(Vector2 pos, Vector2 ref, float range,
                                                                          bool disableSnap) const {
    // Snapping needs both the player's grid switch and the caller's consent; disableSnap can turn
    // it off for one call but can't force it on.
    return PlacementGrid::ClampToRange(pos, ref, range, snapEnabled && !disableSnap);
}

Vector2 WorldBehaviourScript::AdjustEndPositionOfDrawPathForRoad(Vector2 from, Vector2 to) const {
    // Steering applies just when auto draw and snapping are both on; otherwise the end point comes
    // back untouched.
    if (!SettingsManager::Instance()->autoDrawEnabled || !snapEnabled) return to;
    return PlacementGrid::SteerRoad(from, to);
}

// Zero stands for no main camera or a camera that isn't orthographic.
// GetMinDistanceForFingerOperation passes that zero on to FingerDistance.
float WorldBehaviourScript::GetCameraSize() const {
    Camera* camera = Camera::main();
    return camera && camera->orthographic() ? camera->orthographicSize() : 0.0f;
}

float WorldBehaviourScript::GetMinDistanceForFingerOperation() const {
    return PlacementGrid::FingerDistance(GetCameraSize(), static_cast<float>(Screen::height()));
}

GameObject* WorldBehaviourScript::FindClosestAnchor(Vector2 pos, float tolerance) const {
    // Exactly zero asks for the default reach. A negative tolerance is kept, and since no distance
    // is below it, the result is then null.
    if (tolerance == 0.0f) tolerance = GetMinDistanceForFingerOperation();
    GameObject* best = nullptr;
    float bestDistance = tolerance;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(pos, tolerance, LayerMask::GetMask({"Anchors"}))) {
        auto* anchor = collider->gameObject()->GetComponentInParent<AnchorBehaviourScript>();
        if (!anchor) continue;
        // The distance runs to the transform of the collider, while the returned object is the one
        // holding the anchor script, which may be a parent.
        Vector3 at = collider->transform()->position();
        float distance = Vector2::Distance(pos, {at.x, at.y});
        // The circle query also finds colliders that merely touch the circle, so the centre is
        // tested again. With a tolerance of 0.5, a centre at 0.6 is dropped, 0.4 is taken and a
        // later 0.4 doesn't replace it.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = anchor->gameObject();
        }
    }
    return best;
}

GameObject* WorldBehaviourScript::FindClosestMovableObject(Vector2 pos, float tolerance) const {
    // Unlike in FindClosestAnchor, a negative tolerance also selects the default here.
    if (tolerance <= 0.0f) tolerance = GetMinDistanceForFingerOperation();
    GameObject* best = nullptr;
    float bestDistance = tolerance;
    // Both loops below share best and bestDistance through this lambda, so anchors and suspensions
    // compete for one nearest result. On a tie the earlier candidate stays, which favours anchors.
    auto consider = [&](GameObject* go) {
        Vector3 at = go->transform()->position();
        float distance = Vector2::Distance(pos, {at.x, at.y});
        if (distance >= bestDistance) return false;
        bestDistance = distance;
        best = go;
        return true;
    };
    for (const auto& h : _anchors) {
        GameObject* go = h.get();
        auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
        if (anchor && anchor->isMovable) consider(go);
    }
    for (const auto& h : _suspensions) {
        GameObject* go = h.get();
        auto* arc = go ? go->GetComponent<SuspensionBehaviourScript>() : nullptr;
        if (!arc) continue;
        Vector3 at = go->transform()->position();
        // The distance is tested first so that CanBeMoved is asked only of a suspension that would
        // win.
        if (Vector2::Distance(pos, {at.x, at.y}) < bestDistance && arc->CanBeMoved()) consider(go);
    }
    return best;
}

GameObject* WorldBehaviourScript::FindPistonAt(Vector2 pos) const {
    const uint32_t mask = LayerMask::GetMask({"GameObjects", "Anchors", "Road"});
    // The first match in the order of the physics query wins, not the nearest. The piston script
    // must sit on the collider's own object; parents aren't searched.
    for (Collider2D* collider : Physics2D::OverlapCircleAll(pos, PlacementGrid::kPistonPickRadius, mask))
        if (collider->gameObject()->GetComponent<PistonBehaviourScript>()) return collider->gameObject();
    return nullptr;
}

bool WorldBehaviourScript::FloatALessEqualThanB(float a, float b, int precision) {
    return PlacementGrid::FloatALessEqualThanB(a, b, precision);
}

void WorldBehaviourScript::PanCameraIfCloseToEdges() {
    if (SettingsManager::Instance()->lockCamera) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 pointer = Input::mousePosition();
    Vector2 step = PlacementGrid::EdgePan({pointer.x, pointer.y}, static_cast<float>(Screen::width()),
                                          static_cast<float>(Screen::height()));
    Transform* t = camera->transform();
    // The step has no z part, so panning keeps the camera's depth.
    t->SetPosition(t->position() + Vector3{step.x, step.y, 0.0f});
}

void WorldBehaviourScript::SetGridOpacity(bool on) {
    // The colour stays black, and only its alpha depends on the switch.
    const Color color{0.0f, 0.0f, 0.0f, PlacementGrid::GridAlpha(on)};
    for (const auto& material : {gridMaterial_1, gridMaterial_2, gridMaterial_3})
        if (material) material->SetColor(color);
}

// Showing and hiding switch the whole grid object and leave snapEnabled and the material opacity
// alone.
void WorldBehaviourScript::ShowGrid() {
    if (gridObject) gridObject->SetActive(true);
}

void WorldBehaviourScript::HideGrid() {
    if (gridObject) gridObject->SetActive(false);
}

bool WorldBehaviourScript::ToggleGrid() {
    // Tutorial steps compare exact grid points, so snapping stays as the tutorial set it.
    if (TutorialActive()) return snapEnabled;
    snapEnabled = !snapEnabled;
    // During a run the grid's opacity is left as it is, yet the new snap state still takes effect
    // and is saved.
    if (!simulating) SetGridOpacity(snapEnabled);
    SettingsManager* settings = SettingsManager::Instance();
    settings->gridSnap = snapEnabled;
    settings->SaveChanges();
    return snapEnabled;
}

void WorldBehaviourScript::MoveGridIfNecessary() {
    Camera* camera = Camera::main();
    if (!camera || !gridObject) return;
    gridObject->transform()->SetPosition(PlacementGrid::GridPositionFor(camera->transform()->position()));
}

void WorldBehaviourScript::SetCursorNormal() { ApplyCursor(PrefabManager::Instance()->mouseCursorNormal, kCursorHotSpot); }

void WorldBehaviourScript::SetCursorSelectionToggle() {
    ApplyCursor(PrefabManager::Instance()->mouseCursorSelectToggle, kCursorHotSpot);
}

void WorldBehaviourScript::SetCursorMove() { ApplyCursor(PrefabManager::Instance()->mouseCursorMove, kMoveCursorHotSpot); }

void WorldBehaviourScript::UpdateTargetCirclePosition(Vector3 point) {
    LinesCanvasManager::Instance()->SetDistanceCircleCenter(point);
}

// The circle is made visible and centred before its radius starts to animate toward the value.
// UpdateTargetCirclePosition then moves it without touching the radius.
void WorldBehaviourScript::GrowTargetCircleToScale(Vector3 point, float value) {
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    lines->SetDistanceCircleVisible(true);
    lines->SetDistanceCircleCenter(point);
    lines->AnimateDistanceCircleRadius(value);
}

// This changes the radius alone: a hidden circle isn't shown by it, which takes
// GrowTargetCircleToScale.
void WorldBehaviourScript::SetTargetCircleScale(float value) { LinesCanvasManager::Instance()->AnimateDistanceCircleRadius(value); }

void WorldBehaviourScript::ShrinkTargetCircle() { LinesCanvasManager::Instance()->SetDistanceCircleVisible(false); }

void WorldBehaviourScript::SetGrayscaleEnabled(bool value) {
    // A contrast of 0 stands for grayscale and 1 for normal colours. Materials that aren't set are
    // skipped.
    const float contrast = value ? 0.0f : 1.0f;
    for (const auto& material : {propsMaterial, terrainMaterial, waterMaterial, backgroundMaterial})
        if (material) material->SetFloat("_Contrast", contrast);
}

}  // namespace vz::game
