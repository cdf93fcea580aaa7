/*
 * Reads the 2D colliders under a drawing and gives each one a line on a holder object of its own.
 * MakeLines leaves the lines hidden and sets hack, and the next Update shows them and sizes them
 * for the camera. A collider change that needs new geometry either replaces the points of the
 * first line or destroys all lines and builds them again. Selection is not stored as a flag but
 * read back from the line colours, so the order of recolouring and rebuilding matters.
 */
#include "world/BlueprintLineMaker.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "world/BlueprintPrefabManager.h"

namespace vz::game {
namespace {

constexpr float kAreaWidth = 16.0f;   // polygons and boxes
constexpr float kStrokeWidth = 8.0f;  // edges and circles
constexpr float kTextureScale = 6.0f;
constexpr int kCirclePoints = 12;

// The shape's own object, as the drawing places it. A shape on the drawing itself sits at the
// drawing's origin: the holder already inherits the drawing's pose.
Vector3 LocalPositionOf(const Component* shape, const GameObject* drawing) {
    const GameObject* go = shape->gameObject();
    return go == drawing ? Vector3::zero() : go->transform()->localPosition();
}

// Used for polygons, whose scale is multiplied into the points because the holder itself is kept
// at scale one.
Vector3 LocalScaleOf(const Component* shape, const GameObject* drawing) {
    const GameObject* go = shape->gameObject();
    return go == drawing ? Vector3::one() : go->transform()->localScale();
}

// Repeats the first point at the end so that a continuous line returns to its start: four corners
// become five points. An empty list stays empty.
std::vector<Vector3> Closed(const std::vector<Vector2>& points, Vector2 scale) {
    std::vector<Vector3> out;
    out.reserve(points.size() + 1);
    for (Vector2 p : points) out.push_back({p.x * scale.x, p.y * scale.y, 0.0f});
    if (!out.empty()) out.push_back(out.front());
    return out;
}

}  // namespace

void BlueprintLineMaker::Awake() {
    prevColor = BlueprintPrefabManager::Instance()->normalLineColor;
    MakeLines();
}

void BlueprintLineMaker::OnEnable() { SetLineVisibility(true); }

void BlueprintLineMaker::OnDisable() { SetLineVisibility(false); }

void BlueprintLineMaker::Update() {
    if (hack) {
        hack = false;
        SetLineVisibility(true);
    }
    UpdateLines();
}

void BlueprintLineMaker::OnDestroy() { DestroyLines(); }

void BlueprintLineMaker::MakeLines() {
    const BlueprintPrefabManager& look = *BlueprintPrefabManager::Instance();
    GameObject* drawing = gameObject();
    const int layer = LayerMask::NameToLayer("Default");
    auto add = [&](const Collider2D* shape, std::vector<Vector3> points, float width, Vector3 at) {
        GameObject* holder = GameObject::Create("chalk-container", drawing->transform());
        holder->transform()->SetLocalPosition(at);
        holder->transform()->SetLocalScale(Vector3::one());
        // A negative layer means the name was not found, and the holder then keeps the layer it
        // was created with.
        if (layer >= 0) holder->SetLayer(layer);
        auto* line = holder->AddComponent<LineRenderer>();
        line->SetSpace(LineSpace::World);
        line->SetLineType(LineType::Continuous);
        line->SetPoints(std::move(points));
        // A starting width only: the first UpdateLines that finds a usable main camera gives all
        // lines one common width.
        line->SetWidth(width);
        line->SetTexture(shape->isTrigger() ? look.chalkDashedTexture : look.chalkLineTexture);
        line->SetTextureScale(kTextureScale);
        line->SetColor(look.normalLineColor);
        vectorLines.emplace_back(line);
    };

    // Polygons are added first, so in a drawing that has one, vectorLines.front() is a polygon's
    // line. SetPointsForPolygonCollider relies on this order.
    for (auto* polygon : drawing->GetComponentsInChildren<PolygonCollider2D>(true)) {
        const Vector3 s = LocalScaleOf(polygon, drawing);
        add(polygon, Closed(polygon->points(), {s.x, s.y}), kAreaWidth, LocalPositionOf(polygon, drawing));
    }
    for (auto* box : drawing->GetComponentsInChildren<BoxCollider2D>(true)) {
        const Vector2 h = box->size() * 0.5f;
        const std::vector<Vector2> corners{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        const Vector2 offset = box->offset();
        // The offset goes into the holder's position and the corners stay centred on it. A box of
        // size (2, 1) with offset (0, -0.5) gets corners at x -1 and 1, y -0.5 and 0.5, around a
        // holder moved down by 0.5.
        add(box, Closed(corners, Vector2::one()), kAreaWidth, LocalPositionOf(box, drawing) + Vector3{offset.x, offset.y, 0.0f});
    }
    for (auto* edge : drawing->GetComponentsInChildren<EdgeCollider2D>(true)) {
        std::vector<Vector3> points;
        for (Vector2 p : edge->points()) points.push_back({p.x, p.y, 0.0f});
        add(edge, std::move(points), kStrokeWidth, LocalPositionOf(edge, drawing));
    }
    for (auto* circle : drawing->GetComponentsInChildren<CircleCollider2D>(true)) {
        std::vector<Vector2> ring;
        // Twelve points lie 30 degrees apart, and Closed adds the first again as a thirteenth. The
        // circle's offset is already in the points, so the holder takes the plain position.
        for (int i = 0; i < kCirclePoints; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCirclePoints;
            ring.push_back(circle->offset() + Vector2{std::cos(a), std::sin(a)} * circle->radius());
        }
        add(circle, Closed(ring, Vector2::one()), kStrokeWidth, LocalPositionOf(circle, drawing));
    }

    SetLineVisibility(false);
    hack = true;
}

void BlueprintLineMaker::SetLineVisibility(bool value) {
    for (const auto& line : vectorLines)
        if (line) line->SetEnabled(value);
}

void BlueprintLineMaker::UpdateLines() {
    const Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize() <= 0.0f) return;
    // With lineWidth 6 an orthographic size of 5 gives 12 pixels and a size of 10 gives 6. Zooming
    // out by two halves the width along with the drawing. The check above also keeps the division
    // away from zero.
    const float width = 10.0f * lineWidth / cam->orthographicSize();
    for (const auto& line : vectorLines)
        if (line) line->SetWidth(width);
}

Transform* BlueprintLineMaker::GetVectorLineTransform(int) const {
    for (const auto& line : vectorLines)
        if (line) return line->transform();
    return nullptr;
}

void BlueprintLineMaker::SetPointsForPolygonCollider(const std::vector<Vector2>& points) {
    // Only path 0 is replaced; further paths of the polygon stay as they were.
    if (auto* polygon = GetComponentInChildren<PolygonCollider2D>(true)) polygon->SetPath(0, points);
    if (!vectorLines.empty() && vectorLines.front()) vectorLines.front()->SetPoints(Closed(points, Vector2::one()));
    UpdateLines();
}

void BlueprintLineMaker::SetBoxColliderSizeAndOffset(Vector2 size, Vector2 offset) {
    auto* box = GetComponentInChildren<BoxCollider2D>(true);
    if (!box) return;
    // Must be read before DestroyLines, since the answer comes from the lines' colours and
    // MakeLines creates the new ones in the normal colour.
    const bool selected = IsSelected();
    box->SetSize(size);
    box->SetOffset(offset);
    DestroyLines();
    MakeLines();
    if (selected) SetSelected(true);
}

bool BlueprintLineMaker::IsSelected() const {
    const Color selected = BlueprintPrefabManager::Instance()->selectedLineColor;
    for (const auto& line : vectorLines)
        if (line && line->color() == selected) return true;
    return false;
}

void BlueprintLineMaker::SetSelected(bool value) {
    const BlueprintPrefabManager& look = *BlueprintPrefabManager::Instance();
    // Kept in prevColor as well as applied, so that the colour can return after a screenshot.
    prevColor = value ? look.selectedLineColor : look.normalLineColor;
    SetColor(prevColor);
}

void BlueprintLineMaker::SetBlueprintThicknessForScreenshot(bool value, float multiplier) {
    // Calls are meant to alternate. With lineWidth 6 and multiplier 2, switching on saves 6 and
    // draws with 12, and switching off restores 6; a second switch on in between would save 12 as
    // the old width. The normal colour is set without touching prevColor, so the selection
    // survives, though IsSelected finds no selected colour meanwhile.
    if (value) {
        prevLineWidth = lineWidth;
        lineWidth *= multiplier;
        SetColor(BlueprintPrefabManager::Instance()->normalLineColor);
    } else {
        lineWidth = prevLineWidth;
        SetColor(prevColor);
    }
    UpdateLines();
}

void BlueprintLineMaker::SetColor(Color c) {
    for (const auto& line : vectorLines)
        if (line) line->SetColor(c);
}

void BlueprintLineMaker::DestroyLines() {
    // Handles whose line has already gone are skipped. The holders go immediately, so a rebuild
    // right afterwards does not leave old and new outlines side by side.
    for (const auto& line : vectorLines)
        if (line) DestroyImmediate(line->gameObject());
    vectorLines.clear();
}

}  // namespace vz::game
