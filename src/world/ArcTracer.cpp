/*
 * Draws a sagging cubic curve between two points, spreads nodes evenly along it and labels its
 * length. A trace runs through StartDrawingFrom, repeated ContinueDrawingTo and then Finish, which
 * creates the nodes; SetShape, Flip and dragging a handle reshape it afterwards. The curve is
 * built on demand from a_, b_ and the two handles, so a change to these must be followed by a
 * redraw and by the chain CalculateChordLength, CalculateDensity, ResetNodes, Babylon, where every
 * step uses the result of the one before. Babylon also records the samples that
 * ClosestPointOnLineTo searches.
 */
#include "world/ArcTracer.h"

#include <algorithm>
#include <cmath>

#include "core/SettingsManager.h"
#include "core/Utilities.h"
#include "engine/math/Format.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderBridge.h"
#include "world/ArcTracerHandle.h"
#include "world/LineTracerNode.h"

namespace vz::game {
namespace {

constexpr float kNodeSize = 0.25f;
constexpr float kHandleMarkerSize = 0.35f;
// Turns the label's 240 by 48 units into 4.8 by 0.96 in the world.
constexpr float kLabelScale = 0.02f;
constexpr Color kCurveColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kHandleColor{0.35f, 0.75f, 1.0f, 1.0f};

ui::RectTransform* MakeRect(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return ui::RectTransform::Of(go);
}

ui::Image* MakeSquare(const char* name, Transform* parent, float size, Color color) {
    ui::RectTransform* rect = MakeRect(name, parent);
    rect->SetSizeDelta({size, size});
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->SetColor(color);
    return image;
}

void SetShown(GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

// The sag is the depth of the apex as a fraction of the chord, the tension how far each handle
// reaches from its end towards that apex. Preset 0 gives zero offsets and so a straight line; an
// unknown number gets the values of preset 2.
ArcTracer::Preset ArcTracer::PresetFor(int preset) {
    switch (preset) {
        case 0: return {0.0f, 0.0f};
        case 1: return {0.2f, 0.35f};
        case 2: return {0.3f, 0.5f};
        case 3: return {0.4f, 0.6f};
        default: return {0.3f, 0.5f};
    }
}

GameObject* ArcTracer::MakeDefaultNode(Transform* parent) const {
    ui::Image* image = MakeSquare("node", parent, kNodeSize, Color(1.0f, 1.0f, 1.0f, 0.9f));
    image->gameObject()->AddComponent<LineTracerNode>();
    return image->gameObject();
}

// The handle becomes a child of arcTracerSpline, which must exist by then; hiding that object
// hides the handles too. The sprite and line are assigned before UpdateLine so that it has both to
// work with.
ArcTracerHandle* ArcTracer::MakeHandle(const char* name, bool handleIn) {
    GameObject* go = MakeRect(name, arcTracerSpline->transform())->gameObject();
    auto* handle = go->AddComponent<ArcTracerHandle>();
    handle->handleIn = handleIn;
    handle->handleSprite = Handle<GameObject>(MakeSquare("handleSprite", go->transform(), kHandleMarkerSize, kHandleColor)->gameObject());
    GameObject* lineGo = GameObject::Create("handleLine", go->transform());
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetWidth(2.0f);
    line->SetColor(kHandleColor);
    handle->handleLine = Handle<LineRenderer>(line);
    handle->UpdateLine();
    return handle;
}

void ArcTracer::Awake() {
    // The label and the markers are interface elements placed in the world.
    ui::RectTransform::Of(gameObject())->SetSizeDelta({0.0f, 0.0f});
    gameObject()->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    // A new canvas starts centred on the screen; this one lies on the world's origin.
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});

    arcTracerSpline = Handle<GameObject>(MakeRect("arcTracerSpline", transform())->gameObject());
    GameObject* lineGo = GameObject::Create("arcTracerVectorLine", transform());
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetWidth(3.0f);
    line->SetColor(kCurveColor);
    arcTracerVectorLine = Handle<LineRenderer>(line);
    handleA = Handle<ArcTracerHandle>(MakeHandle("handleA", false));
    handleB = Handle<ArcTracerHandle>(MakeHandle("handleB", true));

    closestPointNode = Handle<GameObject>(MakeSquare("closestPointNode", transform(), kNodeSize, Color::yellow())->gameObject());
    closestPointNode->SetActive(false);

    ui::RectTransform* box = MakeRect("lengthInfoBox", transform());
    box->SetSizeDelta({240.0f, 48.0f});
    box->transform()->SetLocalScale({kLabelScale, kLabelScale, 1.0f});
    auto* text = GameObject::Create("label", box->transform())->AddComponent<ui::Text>();
    ui::RectTransform::Of(text->gameObject())->SetSizeDelta({240.0f, 48.0f});
    text->SetFontSize(28);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    lengthText_ = Handle<ui::Text>(text);
    lengthInfoBox = Handle<GameObject>(box->gameObject());
    lengthInfoBox->SetActive(false);

    nodePrefab = [this](Transform* parent) { return MakeDefaultNode(parent); };

    // Hidden from the start, not at the first frame: the canvas keeps the tracer's object switched
    // off until a trace begins, and a trace may be drawn within that same frame.
    SetCurveShown(false);
    if (SettingsManager* settings = SettingsManager::Instance()) sagTensionPreset = settings->sagTensionPreset;
}

void ArcTracer::Start() { AttachWorldCamera(); }

// Called from Start and again when a trace begins, since a trace may be drawn in the frame that
// first activates the object, before Start has run.
void ArcTracer::AttachWorldCamera() { ui::UiRenderBridge::UseMainCamera(GetComponent<ui::Canvas>()); }

// The handles are passed as offsets from their ends, not as world points; a missing handle counts
// as a zero offset.
CubicBezier ArcTracer::Curve() const {
    return {a_, handleA ? handleA->GetHandlePosition() : Vector2{}, handleB ? handleB->GetHandlePosition() : Vector2{}, b_};
}

void ArcTracer::PlaceEnds() {
    if (handleA) handleA->transform()->SetPosition({a_.x, a_.y, kDepth});
    if (handleB) handleB->transform()->SetPosition({b_.x, b_.y, kDepth});
}

void ArcTracer::SetCurveShown(bool value) {
    SetShown(arcTracerSpline.get(), value);
    if (arcTracerVectorLine) arcTracerVectorLine->gameObject()->SetActive(value);
}

// Hiding works at any time, but a request to show is refused while the curve is hidden, so no
// label is left without a line.
void ArcTracer::SetLengthInfoVisible(bool value) { SetShown(lengthInfoBox.get(), value && IsTracerVisible()); }

bool ArcTracer::IsTracerVisible() const { return arcTracerSpline && arcTracerSpline->activeSelf(); }

// Removes what is left of the previous trace and turns handle mirroring back on. The curve itself
// is not shown until ContinueDrawingTo supplies an end point.
void ArcTracer::StartDrawingFrom(Vector2 p) {
    AttachWorldCamera();
    RemoveNodes();
    mirrorHandles = true;
    LineTracerInterruptFollowing();
    a_ = p;
    PlaceEnds();
    if (handleA) handleA->SetHandleVisible(false);
    if (handleB) handleB->SetHandleVisible(false);
    SetShown(lengthInfoBox.get(), false);
}

void ArcTracer::ContinueDrawingTo(Vector2 p) {
    CalculateHandlePositions();
    b_ = p;
    PlaceEnds();
    float ab = Vector2::Distance(a_, b_);
    if (handleA) handleA->SetABDistance(ab);
    if (handleB) handleB->SetABDistance(ab);
    SetCurveShown(true);
    UpdateArcTracerLine();
}

// Returns false and clears the trace when the ends are closer than kMinimumTraceLength; otherwise
// the nodes, handles and length label are set up.
bool ArcTracer::Finish() {
    float ab = Vector2::Distance(a_, b_);
    if (ab < kMinimumTraceLength) {
        Clear();
        return false;
    }
    if (handleA) handleA->SetABDistance(ab);
    if (handleB) handleB->SetABDistance(ab);
    TraceNodes();
    // TraceNodes redraws the line, and with it the label, before it measures the length, so the
    // text has to be written again here.
    UpdateArcLengthInfoBox();
    SetLengthInfoVisible(true);
    return true;
}

void ArcTracer::Clear() {
    SetCurveShown(false);
    LineTracerInterruptFollowing();
    RemoveNodes();
    SetShown(lengthInfoBox.get(), false);
}

// The density is derived again from the new length, which discards a node count set by
// IncreaseDensity, DecreaseDensity or CalculateSpacingForDistance.
void ArcTracer::SetShape(int t) {
    sagTensionPreset = t;
    CalculateHandlePositions();
    TraceNodes();
    UpdateArcLengthInfoBox();
}

// Mirrors the curve across its chord by reversing the part of both handle offsets that is
// perpendicular to it. On a horizontal chord n is (0, 1) and an offset of (2.5, -1.5) becomes
// (2.5, 1.5). The node count returns to the one CalculateDensity gives.
void ArcTracer::Flip() {
    Vector2 u = (b_ - a_).normalized();
    Vector2 n{-u.y, u.x};
    for (ArcTracerHandle* h : {handleA.get(), handleB.get()}) {
        if (!h) continue;
        Vector2 o = h->GetHandlePosition();
        h->MoveHandleTo(o - n * (2.0f * Vector2::Dot(o, n)), false);
    }
    UpdateArcTracerLine();
    CalculateChordLength();
    CalculateDensity();
    ResetNodes();
    Babylon();
}

void ArcTracer::IncreaseDensity() {
    ++density;
    ResetNodes();
    Babylon();
}

void ArcTracer::DecreaseDensity() {
    // Two nodes, one at each end, are the minimum.
    if (density <= 2) return;
    --density;
    ResetNodes();
    Babylon();
}

// Finds a node count whose gaps do not exceed maxLength. A length of 10 with a limit of 3 starts
// at ceil(3.33) + 1 = 5 nodes, or gaps of about 2.5. Babylon evens the gaps out only
// approximately, so they are measured on the placed nodes and one node is added until all fit.
void ArcTracer::CalculateSpacingForDistance(float maxLength) {
    // Written as a negation so that NaN is refused along with zero and negative limits, which no
    // node count could meet.
    if (!(maxLength > 0.0f)) return;
    int n = static_cast<int>(std::ceil(chordLength / maxLength)) + 1;
    for (;;) {
        density = std::max(n, 2);
        ResetNodes();
        Babylon();
        bool tooFar = false;
        for (size_t i = 0; i + 1 < nodes.size() && !tooFar; ++i) {
            if (!nodes[i] || !nodes[i + 1]) continue;
            float gap = Vector2::Distance(nodes[i]->transform()->position().xy(), nodes[i + 1]->transform()->position().xy());
            tooFar = Utilities::FloatGreaterThan(gap, maxLength);
        }
        if (!tooFar) return;
        n = density + 1;
    }
}

bool ArcTracer::ToggleTangetLock() {
    mirrorHandles = !mirrorHandles;
    return mirrorHandles;
}

void ArcTracer::ShowHandles(bool value) {
    if (value && sagTensionPreset == 0) return;
    if (handleA) handleA->SetHandleVisible(value);
    if (handleB) handleB->SetHandleVisible(value);
    SetLengthInfoVisible(value);
}

// The ends match in either order, so the direction in which the trace was drawn does not matter.
bool ArcTracer::ActiveBetweenPoints(Vector2 a, Vector2 b) const {
    auto same = [](Vector2 p, Vector2 q) { return Utilities::ApproximatelyEquals(p, q, 100); };
    return (same(a_, a) && same(b_, b)) || (same(a_, b) && same(b_, a));
}

// Searches in two stages: the nearest recorded sample first, then small steps of t between its two
// neighbours. A point counts if it is within range of pos and no farther than maxDistance from
// anchorPos. Without a match returnPos is zero and the marker is hidden, so callers must check the
// result.
bool ArcTracer::ClosestPointOnLineTo(Vector2 pos, float range, float maxDistance, Vector2 anchorPos, Vector2& returnPos) {
    returnPos = Vector2::zero();
    int nearest = -1;
    float best = kClosestNodeStart;
    for (size_t i = 0; i < posT.size(); ++i) {
        float d = Vector2::Distance(posT[i].pos, pos);
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    bool found = false;
    const int n = static_cast<int>(posT.size());
    if (nearest >= 0 && n >= 2) {
        int lo = std::max(nearest - 1, 0), hi = std::min(nearest + 1, n - 1);
        if (nearest == 0) hi = 1;
        if (nearest == n - 1) lo = n - 2;
        const CubicBezier curve = Curve();
        // Starting from the limit makes one comparison serve both as the range test and as the
        // search for the minimum; the extra 0.1 widens the range slightly.
        float bestDistance = range + 0.1f;
        const float end = posT[static_cast<size_t>(hi)].t;
        for (float t = posT[static_cast<size_t>(lo)].t; t < end; t += kClosestStep) {
            Vector2 q = curve.PointAt(t);
            float d = Vector2::Distance(q, pos);
            if (d < bestDistance && Utilities::FloatLessOrEqualThan(Vector2::Distance(q, anchorPos), maxDistance)) {
                bestDistance = d;
                returnPos = q;
                found = true;
            }
        }
    }
    if (closestPointNode) {
        closestPointNode->SetActive(found);
        if (found) closestPointNode->transform()->SetPosition({returnPos.x, returnPos.y, kDepth});
    }
    return found;
}

void ArcTracer::LineTracerInterruptFollowing() { SetShown(closestPointNode.get(), false); }

// The nodes and the label go away for the length of the drag, during which just the line is
// redrawn; EndDragHandle measures the curve and builds them again. An event that is already used
// is ignored by both.
void ArcTracer::BeginDragHandle(ui::PointerEventData& e) {
    if (e.used()) return;
    e.Use();
    dragging = true;
    RemoveNodes();
    SetShown(lengthInfoBox.get(), false);
}

void ArcTracer::EndDragHandle(ui::PointerEventData& e) {
    if (e.used()) return;
    e.Use();
    dragging = false;
    CalculateChordLength();
    CalculateDensity();
    ResetNodes();
    Babylon();
    SetLengthInfoVisible(true);
    UpdateArcLengthInfoBox();
}

void ArcTracer::HandleBeingMovedBy(Vector2 delta, ArcTracerHandle* handle) {
    if (!handle) return;
    if (!mirrorHandles) {
        handle->MoveHandleBy(delta);
    } else {
        ArcTracerHandle* other = handle == handleA.get() ? handleB.get() : handleA.get();
        // The axis runs from handle A to handle B and must be read before either moves. The other
        // handle copies the movement across the axis and reverses the movement along it: with v =
        // (1, 0), a delta of (1, -2) moves it by (-1, -2).
        Vector2 v = ((handleB ? handleB->GetHandlePositionWorld() : b_) - (handleA ? handleA->GetHandlePositionWorld() : a_)).normalized();
        handle->MoveHandleBy(delta);
        if (other) other->MoveHandleBy(delta - v * (2.0f * Vector2::Dot(delta, v)));
    }
    UpdateArcTracerLine();
}

void ArcTracer::CalculateHandlePositions() {
    const Preset preset = PresetFor(sagTensionPreset);
    const Vector2 m = a_ + (b_ - a_) * 0.5f;
    const Vector2 d = b_ - a_;
    // A quarter turn that points below the chord for every chord that is not vertical.
    const Vector2 r = d.x > 0.0f ? Vector2{d.y, -d.x} : Vector2{-d.y, d.x};
    // For a_ = (0, 0), b_ = (10, 0) and preset 2, r is (0, -10) and the apex (5, -3); the offsets
    // become (2.5, -1.5) and (-2.5, -1.5). A vertical chord bends sideways instead, to the left
    // when drawn upwards and to the right when drawn downwards.
    const Vector2 apex = m + r * preset.sag;
    if (handleA) handleA->MoveHandleTo((apex - a_) * preset.tension, false);
    if (handleB) handleB->MoveHandleTo((apex - b_) * preset.tension, false);
}

void ArcTracer::UpdateArcTracerLine() {
    const CubicBezier curve = Curve();
    // Eight points per rounded unit of length: 5.3 gives 40. A curve that rounds to zero still
    // gets two points, which keeps count - 1 from being zero in the division below.
    const int rounded = static_cast<int>(Mathf::Round(curve.Length()));
    const int count = 8 * rounded > 2 ? 8 * rounded : 2;
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vector2 p = curve.PointAt(static_cast<float>(i) / static_cast<float>(count - 1));
        points.push_back({p.x, p.y, kDepth});
    }
    if (arcTracerVectorLine) arcTracerVectorLine->SetPoints(std::move(points));
    UpdateArcLengthInfoBox();
}

std::string ArcTracer::LengthText() const { return Format::Fixed(chordLength, 2) + "m"; }

void ArcTracer::UpdateArcLengthInfoBox() {
    if (lengthText_) lengthText_->SetText(LengthText());
    if (lengthInfoBox) {
        Vector2 p = Curve().PointAt(0.5f);
        lengthInfoBox->transform()->SetPosition({p.x, p.y, kDepth});
    }
}

// Measures the length along the curve, not the straight distance between the ends, unless the
// curve is straight. The walk takes about 100 samples per unit of length, so a curve of length 10
// is stepped by 0.001 in t.
void ArcTracer::CalculateChordLength() {
    const CubicBezier curve = Curve();
    if (curve.IsStraight()) {
        chordLength = Vector2::Distance(a_, b_);
        return;
    }
    const float length = curve.Length();
    // A zero length would make the step below infinite.
    if (!(length > 0.0f)) {
        chordLength = 0.0f;
        return;
    }
    // The walk stops at its last sample before B, as the label always has.
    const float step = 1.0f / (length * 100.0f);
    float total = 0.0f;
    Vector2 previous = a_;
    for (float t = 0.0f; t < 1.0f; t += step) {
        Vector2 p = curve.PointAt(t);
        total += Vector2::Distance(previous, p);
        previous = p;
    }
    chordLength = total;
}

// One gap per started two units, plus one node to close the last gap: a length of 10 gives 6
// nodes, a length of 3 gives 3.
void ArcTracer::CalculateDensity() { density = static_cast<int>(std::ceil(chordLength * 0.5f)) + 1; }

void ArcTracer::RemoveNodes() {
    for (auto& node : nodes)
        if (node) Destroy(node.get());
    nodes.clear();
}

// Creates the nodes without placing them, so Babylon must follow. When nodePrefab returns null
// that node is left out, and the list can be shorter than density.
void ArcTracer::ResetNodes() {
    RemoveNodes();
    for (int i = 0; i < density; ++i) {
        GameObject* node = nodePrefab ? nodePrefab(transform()) : MakeDefaultNode(transform());
        if (!node) continue;
        node->SetActive(true);
        nodes.emplace_back(node);
    }
}

void ArcTracer::TraceNodes() {
    UpdateArcTracerLine();
    CalculateChordLength();
    CalculateDensity();
    ResetNodes();
    Babylon();
    // Preset 0 has no sag to adjust, so its handles stay hidden.
    const bool show = sagTensionPreset != 0;
    if (handleA) handleA->SetHandleVisible(show);
    if (handleB) handleB->SetHandleVisible(show);
}

// Spaces the nodes evenly by repeated correction, because equal steps of t do not give equal
// distances on a curve. Every pass places the nodes, measures the gaps and shifts the inner
// parameters towards the wider side; the ends stay at t = 0 and t = 1. It stops when the gaps
// differ by less than kSpacingTolerance or after kMaxSpacingPasses.
void ArcTracer::Babylon() {
    const int n = density;
    if (n < 2) return;
    const CubicBezier curve = Curve();
    std::vector<float> t(static_cast<size_t>(n)), w(static_cast<size_t>(n), 0.0f), gaps(static_cast<size_t>(n - 1));
    std::vector<Vector2> p(static_cast<size_t>(n));
    std::vector<float> placedT;
    for (int i = 0; i < n; ++i) t[size_t(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
    auto place = [this](size_t i, Vector3 at) {
        if (i < nodes.size() && nodes[i]) nodes[i]->transform()->SetPosition(at);
    };
    for (int pass = 0; pass < kMaxSpacingPasses; ++pass) {
        for (size_t i = 0; i < size_t(n); ++i) {
            p[i] = curve.PointAt(t[i]);
            place(i, {p[i].x, p[i].y, kDepth});
        }
        // Kept before t is corrected, so that posT pairs each point with the parameter that
        // produced it.
        placedT = t;
        for (size_t i = 0; i + 1 < size_t(n); ++i) gaps[i] = Vector2::Distance(p[i + 1], p[i]);
        // The weight lies between -0.5 and 0.5. Gaps of 1 before and 3 after a node give 0.25,
        // which moves it a quarter of the way to the next parameter. As no step exceeds half the
        // way to a neighbour, the parameters keep their order.
        for (size_t i = 0; i + 2 < size_t(n); ++i) w[i + 1] = 0.5f * (gaps[i + 1] - gaps[i]) / (gaps[i + 1] + gaps[i]);
        for (size_t i = 0; i + 2 < size_t(n); ++i) {
            if (w[i + 1] > 0.0f) t[i + 1] += w[i + 1] * (t[i + 2] - t[i + 1]);
            else if (w[i + 1] < 0.0f) t[i + 1] += w[i + 1] * (t[i + 1] - t[i]);
        }
        float largest = 0.0f, smallest = 100.0f;
        for (float g : gaps) {
            if (g > largest) largest = g;
            if (g < smallest) smallest = g;
        }
        if (largest - smallest < kSpacingTolerance) break;
    }
    posT.assign(static_cast<size_t>(n), {});
    for (size_t i = 0; i < size_t(n); ++i) posT[i] = {p[i], placedT[i]};
    // On a straight line the exact positions are known, so the nodes are set at equal steps from
    // a_ instead of within the tolerance: a length of 10 with 6 nodes gives steps of 2. posT keeps
    // the samples from the passes above.
    if (IsStraight()) {
        const Vector2 dir = (b_ - a_).normalized();
        const float step = Vector2::Distance(a_, b_) / static_cast<float>(n - 1);
        for (size_t i = 0; i < size_t(n); ++i) {
            Vector2 at = a_ + dir * (step * static_cast<float>(i));
            place(i, {at.x, at.y, 0.0f});
        }
    }
}

}  // namespace vz::game
