/*
 * Builds and drives the guide graphics drawn over the world. Awake creates a child object for each
 * graphic and keeps handles to them, and Start then hides the ones that Awake left showing. After
 * that, callers set points and visibility separately, while Update scrolls the dash texture of the
 * lines that are showing. The reach circle has state of its own: circleRadius_ holds the last
 * radius set, and the tween grows the circle by reading and writing that value through
 * SetDistanceCircleRadius.
 */
#include "world/LinesCanvasManager.h"

#include <cmath>

#include "core/PrefabManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "levels/ErrorLocation.h"

namespace vz::game {
namespace {

constexpr Vector2 kCircleObjectOffset{0.5f, 0.5f};
constexpr float kCrossHairHalf = 0.15f;

}  // namespace

// The new line starts with default points, so it needs real ones from the caller before it means
// anything on screen. Without a PrefabManager or its dashed texture the line stays untextured.
LineRenderer* LinesCanvasManager::MakeLine(const char* name, int points) {
    GameObject* go = GameObject::Create(name, transform());
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPoints(std::vector<Vector3>(static_cast<size_t>(points)));
    line->SetWidth(3.0f);
    line->SetColor(Color{1.0f, 1.0f, 1.0f, 0.8f});
    if (PrefabManager* prefabs = PrefabManager::Instance(); prefabs && prefabs->lineTextureDashed) {
        line->SetTexture(prefabs->lineTextureDashed);
        line->SetTextureScale(1.0f);
    }
    return line;
}

void LinesCanvasManager::Awake() {
    DontDestroyOnLoad(gameObject());
    dragLine = MakeLine("dragLine", 2);
    dragLineExtension = MakeLine("dragLineExtension", 2);
    // One point more than there are segments, because the last point repeats the first to close
    // the ring.
    circleDistanceLine = MakeLine("circleDistanceLine", kCircleSegments + 1);
    LineRenderer* cross = MakeLine("crossHair", 4);
    // MakeLine may have given the cross the dashed texture, so it is taken off again. Discrete
    // makes each pair of points a separate stroke: the four points give one horizontal and one
    // vertical bar, each 0.3 long, with nothing joining them.
    cross->SetTexture(nullptr);
    cross->SetLineType(LineType::Discrete);
    cross->SetPoints({{-kCrossHairHalf, 0, 0}, {kCrossHairHalf, 0, 0}, {0, -kCrossHairHalf, 0}, {0, kCrossHairHalf, 0}});
    crossHair = cross->gameObject();
    for (int i = 0; i < kAuxiliaryLineCount; ++i) {
        LineRenderer* aux = MakeLine("auxiliaryLine", 2);
        // Auxiliary lines are hidden here, since Start does not touch them.
        Show(aux, false);
        auxiliaryLines.emplace_back(aux);
    }
    GameObject* error = GameObject::Create("errorLocation", transform());
    errorLocation = error->AddComponent<ErrorLocation>();
    MakeArcTracer();
}

void LinesCanvasManager::Start() {
    SetDragLineVisible(false);
    SetDragLineExtensionVisible(false);
    SetDistanceCircleVisible(false);
    SetCrossHairVisible(false);
}

// Visibility is the active flag of the line's object, so a hidden line keeps its points and shows
// them again unchanged.
void LinesCanvasManager::Show(LineRenderer* line, bool value) {
    if (line) line->gameObject()->SetActive(value);
}

bool LinesCanvasManager::Shown(const LineRenderer* line) { return line && line->gameObject()->activeSelf(); }

// fmod keeps the sign of its first operand, so the offset runs from 0 down towards -1 and wraps.
// At 10.3 s it is fmod(-20.6, 1) = -0.6.
void LinesCanvasManager::Update() {
    // In double precision: a float clock loses the dash phase after a long session.
    auto offset = static_cast<float>(std::fmod(-2.0 * static_cast<double>(Time::unscaledTime()), 1.0));
    if (Shown(dragLine.get())) dragLine->SetTextureOffset(offset);
    if (Shown(circleDistanceLine.get())) circleDistanceLine->SetTextureOffset(offset);
    for (const auto& aux : auxiliaryLines)
        if (Shown(aux.get())) aux->SetTextureOffset(offset);
}

void LinesCanvasManager::SetDragLinePoints(Vector3 a, Vector3 b) {
    if (dragLine) dragLine->SetPoints({a, b});
}

void LinesCanvasManager::SetDragLineVisible(bool value) { Show(dragLine.get(), value); }

void LinesCanvasManager::AuxSetVisibile(bool value, int index) {
    if (index < 0) {
        for (const auto& aux : auxiliaryLines) Show(aux.get(), value);
        return;
    }
    if (static_cast<size_t>(index) < auxiliaryLines.size()) Show(auxiliaryLines[static_cast<size_t>(index)].get(), value);
}

void LinesCanvasManager::AuxSetDragLinePoints(int index, Vector3 a, Vector3 b) {
    if (index < 0 || static_cast<size_t>(index) >= auxiliaryLines.size()) return;
    LineRenderer* aux = auxiliaryLines[static_cast<size_t>(index)].get();
    if (!aux) return;
    // Setting the points also shows the line, unlike SetDragLinePoints, which leaves visibility
    // alone.
    Show(aux, true);
    aux->SetPoints({a, b});
}

void LinesCanvasManager::SetCrossHairCenter(Vector3 pos) {
    // The z of pos is ignored; the cross sits at the guide depth.
    if (crossHair) crossHair->transform()->SetPosition({pos.x, pos.y, kGuideDepth});
}

void LinesCanvasManager::SetCrossHairVisible(bool value) {
    if (crossHair) crossHair->SetActive(value);
}

// A centre of (3, 2) puts the object at (2.5, 1.5). The ring's points are built around a local
// (0.5, 0.5), which brings it back to (3, 2), so both places must use the same offset.
void LinesCanvasManager::SetDistanceCircleCenter(Vector3 a) {
    if (circleDistanceLine)
        circleDistanceLine->transform()->SetPosition({a.x - kCircleObjectOffset.x, a.y - kCircleObjectOffset.y, kGuideDepth});
}

void LinesCanvasManager::SetDistanceCircleRadius(float r) {
    // Stored before the check for the line, so DistanceCircleRadius and the running tween see the
    // new value even without one.
    circleRadius_ = r;
    if (!circleDistanceLine) return;
    // The line is drawn around the offset its object was moved by, so it rings the given centre.
    std::vector<Vector3> points;
    points.reserve(kCircleSegments + 1);
    for (int i = 0; i <= kCircleSegments; ++i) {
        float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kCircleSegments);
        points.push_back({kCircleObjectOffset.x + r * std::cos(angle), kCircleObjectOffset.y + r * std::sin(angle), 0.0f});
    }
    circleDistanceLine->SetPoints(std::move(points));
}

void LinesCanvasManager::AnimateDistanceCircleRadius(float r) {
    // An earlier animation must stop first, or two tweens would write the radius in turn. The
    // radius is then reset to 0 so that the getter gives the new tween its start.
    circleTween_.Kill();
    SetDistanceCircleRadius(0.0f);
    // The target is half of r, so r = 4 grows the ring to a radius of 2. The callbacks capture
    // this, which is why OnDestroy kills the tween.
    circleTween_ = Tween::To([this] { return circleRadius_; }, [this](float v) { SetDistanceCircleRadius(v); }, r * 0.5f,
                             kCircleAnimationSeconds)
                       .SetUpdate(true)
                       .SetTarget(this);
}

void LinesCanvasManager::SetDistanceCircleVisible(bool value) { Show(circleDistanceLine.get(), value); }

void LinesCanvasManager::SetDragLineExtensionVisible(bool value) { Show(dragLineExtension.get(), value); }

void LinesCanvasManager::ErrorLocationShowAt(Vector2 p, bool playSound) {
    if (errorLocation) errorLocation->ShowErrorAtWorldPosition(p, playSound);
}

}  // namespace vz::game
