#pragma once

#include <functional>
#include <vector>

#include "engine/math/CubicBezier.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
class LineRenderer;
class Transform;
namespace ui {
class PointerEventData;
class Text;
}  // namespace ui
}  // namespace vz

namespace vz::game {

class ArcTracerHandle;

// The line tracer's guide curve: a cubic Bezier from A to B shaped by a sag and tension preset or
// by two tangent handles, its length label and a row of node markers at equal distances along it
// (where a fill puts anchors). Built in code as children of its own object, which carries a
// world-space canvas for the label and the markers. Reached only through the guide-lines canvas.
class ArcTracer : public Component {
public:
    struct PositionT {
        Vector2 pos;
        float t = 0.0f;
    };
    struct Preset {
        float sag;
        float tension;
    };

    static constexpr float kDepth = -20.0f;
    static constexpr float kMinimumTraceLength = 2.0f;
    // Equal spacing stops when the gaps differ by less than this, or after kMaxSpacingPasses.
    static constexpr float kSpacingTolerance = 0.02f;
    static constexpr int kMaxSpacingPasses = 1000;
    static constexpr float kClosestNodeStart = 100.0f;
    static constexpr float kClosestStep = 0.0001f;

    // Makes one node marker under the given parent; the default is a small square with hover
    // colours.
    using NodeFactory = std::function<GameObject*(Transform* parent)>;

    Handle<LineRenderer> arcTracerVectorLine;
    Handle<GameObject> arcTracerSpline;
    Handle<ArcTracerHandle> handleA;
    Handle<ArcTracerHandle> handleB;
    NodeFactory nodePrefab;
    Handle<GameObject> closestPointNode;
    Handle<GameObject> lengthInfoBox;
    bool mirrorHandles = true;
    int density = 0;
    // The length along the curve, despite the name.
    float chordLength = 0.0f;
    std::vector<Handle<GameObject>> nodes;
    float chordLengthPrecision = 0.001f;
    float walkingPrecision = 0.001f;
    bool dragging = false;
    int sagTensionPreset = 2;
    std::vector<PositionT> posT;

    // Builds the curve object, its line, the handles, the markers and the label, all hidden, and
    // takes the preset from the settings.
    void Awake() override;
    void Start() override;

    static Preset PresetFor(int preset);

    void StartDrawingFrom(Vector2 p);
    void ContinueDrawingTo(Vector2 p);
    // False (and cleared) when the ends are less than 2 apart.
    bool Finish();
    void Clear();
    void SetShape(int t);
    void SetShapeSilent(int t) { sagTensionPreset = t; }
    void Flip();
    void IncreaseDensity();
    // Does nothing at 2 nodes: the spacing needs both ends.
    void DecreaseDensity();
    // Adds nodes until no straight gap exceeds maxLength (on the hundredths); nothing for 0 or less.
    void CalculateSpacingForDistance(float maxLength);
    bool ToggleTangetLock();
    void ShowHandles(bool value);
    bool IsTracerVisible() const;
    bool IsDraggingHandles() const { return dragging; }
    std::vector<Handle<GameObject>>& GetNodes() { return nodes; }
    bool ActiveBetweenPoints(Vector2 a, Vector2 b) const;
    // The curve point nearest pos within range of it and within maxDistance of anchorPos, searched
    // around the nearest spaced node; false (and the zero vector) when there is none.
    bool ClosestPointOnLineTo(Vector2 pos, float range, float maxDistance, Vector2 anchorPos, Vector2& returnPos);
    void LineTracerInterruptFollowing();
    void BeginDragHandle(ui::PointerEventData& e);
    void EndDragHandle(ui::PointerEventData& e);
    void HandleBeingMovedBy(Vector2 delta, ArcTracerHandle* handle);

    Vector2 From() const { return a_; }
    Vector2 To() const { return b_; }
    CubicBezier Curve() const;
    // The label's text, "5.25m".
    std::string LengthText() const;

    // The steps the operations above are made of.
    void CalculateHandlePositions();
    void UpdateArcTracerLine();
    void UpdateArcLengthInfoBox();
    void CalculateChordLength();
    void CalculateDensity();
    void RemoveNodes();
    void ResetNodes();
    void TraceNodes();
    void Babylon();

private:
    void SetLengthInfoVisible(bool value);
    void SetCurveShown(bool value);
    bool IsStraight() const { return Curve().IsStraight(); }
    void PlaceEnds();
    void AttachWorldCamera();
    ArcTracerHandle* MakeHandle(const char* name, bool handleIn);
    GameObject* MakeDefaultNode(Transform* parent) const;

    Vector2 a_;
    Vector2 b_;
    Handle<ui::Text> lengthText_;
};

}  // namespace vz::game
