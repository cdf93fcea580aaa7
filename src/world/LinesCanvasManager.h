#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/time/Tweener.h"

namespace vz {
class GameObject;
class LineRenderer;
}  // namespace vz

namespace vz::game {

class ArcTracer;
class ErrorLocation;

// The guide graphics drawn over the world while building: the drag line from an anchor to the
// pointer, the crosshair, the reach circle, the auxiliary lines and the error marker. One canvas
// for the whole run of the game, kept across scene loads.
class LinesCanvasManager : public Singleton<LinesCanvasManager> {
public:
    static constexpr float kGuideDepth = -20.0f;
    static constexpr float kCircleAnimationSeconds = 0.2f;
    static constexpr int kCircleSegments = 64;
    static constexpr int kAuxiliaryLineCount = 4;

    Handle<LineRenderer> dragLine;
    // Hidden at start; nothing else uses it.
    Handle<LineRenderer> dragLineExtension;
    Handle<LineRenderer> circleDistanceLine;
    Handle<GameObject> crossHair;
    Handle<ErrorLocation> errorLocation;
    std::vector<Handle<LineRenderer>> auxiliaryLines;
    Handle<ArcTracer> arcTracer;
    // Whether the trace was shown when the simulation started.
    bool lineTracerPreviousVisibility = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override { circleTween_.Kill(); }
    // Dashed lines that are shown crawl two texture lengths a second.
    void Update() override;

    void SetDragLinePoints(Vector3 a, Vector3 b);
    void SetDragLineVisible(bool value);
    // index below 0: every auxiliary line; an index past the end does nothing.
    void AuxSetVisibile(bool value, int index);
    void AuxSetDragLinePoints(int index, Vector3 a, Vector3 b);
    void SetCrossHairCenter(Vector3 pos);
    void SetCrossHairVisible(bool value);
    // The circle's object goes to a - (0.5, 0.5) at the guide depth.
    void SetDistanceCircleCenter(Vector3 a);
    void SetDistanceCircleRadius(float r);
    // From 0 to r * 0.5 in 0.2 s of real time.
    void AnimateDistanceCircleRadius(float r);
    void SetDistanceCircleVisible(bool value);
    void ErrorLocationShowAt(Vector2 p, bool playSound);
    void SetDragLineExtensionPoints(Vector3 /*a*/, Vector3 /*b*/) {}
    void SetDragLineExtensionVisible(bool value);

    float DistanceCircleRadius() const { return circleRadius_; }

    // The only way to the line tracer (LinesCanvasManagerTracer.cpp); each forwards to ArcTracer.
    void LineTracerDrawFrom(Vector2 pos);
    void LineTracerDrawTo(Vector2 pos);
    bool LineTracerFinish();
    void LineTracerClear();
    void LineTracerFlip();
    void LineTracerSetShape(int t);
    void LineTracerSetShapeSilent(int t);
    // Below 0 one node fewer, above 0 one more, 0 nothing.
    void LineTracerChangeDensity(int value);
    Vector2 LineTracerGetFrom() const;
    Vector2 LineTracerGetTo() const;
    bool LineTracerToggleTangetLock();
    void LineTracerShowHandles(bool value);
    bool LineTracerIsVisible() const;
    bool LineTracerActiveBetweenPoints(Vector2 a, Vector2 b) const;
    bool IsDraggingHandles() const;
    // The tracer's own node list, not a copy; empty without a tracer.
    std::vector<Handle<GameObject>>& GetNodes();
    void CalculateSpacingForDistance(float maxLength);
    void UpdatePreviewNodesForDistance(float maxDistance) { CalculateSpacingForDistance(maxDistance); }
    bool LineTracerClosestPointOnLineTo(Vector2 pos, float range, float maxDistance, Vector2 anchorPos, Vector2& point);
    void LineTracerInterruptFollowing();
    // false (a run starts): hides a shown trace and remembers it; true (back to editing): shows it
    // again when it was shown. Answers the remembered value.
    bool LineTracerSetVisibilityForSimulation(bool value);

private:
    LineRenderer* MakeLine(const char* name, int points);
    void MakeArcTracer();
    static void Show(LineRenderer* line, bool value);
    static bool Shown(const LineRenderer* line);

    float circleRadius_ = 0.0f;
    Tweener circleTween_;
};

}  // namespace vz::game
