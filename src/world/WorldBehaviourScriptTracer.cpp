// The world controller's side of the line tracer: accepting or dropping a finished trace, the fill
// preview and the fill itself, which turns the tracer's nodes into anchors and pieces over several
// frames as one undo step.
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/BaseGamePiece.h"
#include "world/BridgeFeedback.h"
#include "world/LinesCanvasManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using BrushType = WorldBehaviourScript::BrushType;

// An empty handle gives the origin instead of being dereferenced, so callers that must not build
// there need their own check.
Vector2 NodePosition(const Handle<GameObject>& node) { return node ? node->transform()->position().xy() : Vector2{}; }

// Decides only by material; the fill also asks the auto-triangulate setting before it adds cross
// pieces.
bool Triangulates(BrushType brush) { return brush == BrushType::BrushSegment || brush == BrushType::BrushSegmentStrong; }

bool WithinMaximum(float length, BrushType brush) {
    return Utilities::FloatLessOrEqualThan(length, BaseConnectingPiece::MaxObjectLengthForBrushType(brush));
}

// Lower end of the range given to the fill control in FinishTracing.
constexpr float kFillMinimum = 1.0f;
// Brushes without a real maximum (rope and cables reach 999) fill at most 4 apart.
constexpr float kFillLongMaximum = 4.0f;
// Pause after each interior node: a trace with 10 of them takes at least 0.2 seconds to fill.
constexpr double kFillStepSeconds = 0.02;

}  // namespace

// Ends the drag with one of two results: an accepted trace opens the panel with its fill range and
// is announced, anything else closes the panel. The live measure is hidden either way.
void WorldBehaviourScript::FinishTracing() {
    tracing = false;
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    const bool finished = lines->LineTracerFinish();
    // The connection is tested with the brush in hand, while the range below comes from
    // prevBrushType, the material the fill will lay.
    if (finished && CanConnectPoints(lines->LineTracerGetFrom(), lines->LineTracerGetTo(), brushType, true)) {
        Feedback().ShowLineTracerPanel(true, true);
        const float x = BaseConnectingPiece::MaxLineTracingLengthForBrushType(prevBrushType);
        // A material maximum of 6 is passed on as 6, while 999 is over 10 and becomes 4.
        Feedback().SetLineTracerFillRange(kFillMinimum, x > 10.0f ? kFillLongMaximum : x,
                                          BaseConnectingPiece::IdealLineTracingLengthForBrushType(prevBrushType));
        Messenger::Broadcast(StaticStrings::LineTraced);
        Feedback().HideLiveMeasure();
        return;
    }
    // Only a trace that finished but was refused is cleared here; when LineTracerFinish returns
    // false, this function leaves the tracer's state alone.
    if (finished) lines->LineTracerClear();
    Feedback().ShowLineTracerPanel(false, true);
    Feedback().HideLiveMeasure();
}

// Clears the trace without asking LineTracerFinish for a result, and broadcasts nothing.
void WorldBehaviourScript::InterruptTracing() {
    tracing = false;
    LinesCanvasManager::Instance()->LineTracerClear();
    Feedback().ShowLineTracerPanel(false, true);
    Feedback().HideLiveMeasure();
}

// Makes the same spacing call with the same panel value as the fill routine, so the previewed
// nodes match the ones the fill starts from.
void WorldBehaviourScript::UpdateLineTracerMaxFillPreviewNodes() {
    LinesCanvasManager::Instance()->CalculateSpacingForDistance(Feedback().LineTracerFillGetMax());
}

// Tools that lay no material fall back to road. The change is written to the member, so it
// outlasts this fill.
void WorldBehaviourScript::LineTracerFill() {
    switch (prevBrushType) {
        case BrushType::BrushMove:
        case BrushType::BrushLineTracer:
        case BrushType::BrushHydraulicController:
        case BrushType::BrushSelect: prevBrushType = BrushType::BrushRoad; break;
        default: break;
    }
    StartCoroutine(LineTracerFillRoutine());
}

Routine WorldBehaviourScript::LineTracerFillRoutine() {
    // Every way out of the routine has to lower this flag again, the early co_return included.
    lockForFillTracing = true;
    // Copied because the member can change while the routine waits between frames; one fill keeps
    // one material.
    const BrushType brush = prevBrushType;
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    lines->CalculateSpacingForDistance(Feedback().LineTracerFillGetMax());
    // The tracer's own list: the HUD may respace it once more while the fill runs, which remakes
    // the nodes at the same places.
    std::vector<Handle<GameObject>>& nodes = lines->GetNodes();
    const size_t n = nodes.size();
    // With fewer than three nodes there is nothing between the ends, so no piece is built and
    // control goes straight to the closing steps.
    if (n >= 3) {
        StartNewUndoOperation();
        // An anchor already at the start is reused. Handles are kept rather than raw pointers
        // because the anchors must be checked again after each wait.
        Handle<GameObject> previous(GetAnchorAtPoint(NodePosition(nodes[0]), 100));
        if (!previous) previous = Handle<GameObject>(CreateAnchorAtPosition(NodePosition(nodes[0]), false, true));
        Handle<GameObject> end(GetAnchorAtPoint(NodePosition(nodes[n - 1]), 100));
        const bool triangulate = Triangulates(brush) && SettingsManager::Instance()->IsAutoTriangulateEnabled();
        // Triangulation reaches as far as the drawn material, not the tracer tool.
        auto triangulateFrom = [this, brush](GameObject* anchor) {
            // The limit is lent to AutoTriangulate through the member and put back before any
            // wait, so other frames never see the borrowed value.
            const float saved = drawingMaxLength;
            drawingMaxLength = BaseConnectingPiece::MaxObjectLengthForBrushType(brush);
            AutoTriangulate(anchor, brush);
            drawingMaxLength = saved;
        };

        // Interior nodes only: with n = 5 this builds to nodes 1, 2 and 3, and node 4 is left to
        // the end step below.
        for (size_t i = 1; i + 1 < n; ++i) {
            const Vector2 at = i < nodes.size() ? NodePosition(nodes[i]) : Vector2{};
            const Vector2 from = previous ? BaseGamePiece::PlanePosition(previous.get()) : at;
            const float d = Vector2::Distance(from, at);
            // The test for previous comes first, so a start anchor lost during a wait stops the
            // fill before it is dereferenced.
            const bool allowed = previous && CanCreateAnchorAtPosition(at, nullptr, true) &&
                                 CanConnectPoints(from, at, brush, false) && CanAfford(brush, d) && WithinMaximum(d, brush);
            if (!allowed) {
                // What was built stays, as one undo step; the trace and its panel stay for another go.
                lines->ErrorLocationShowAt(at, true);
                // The early return skips the shared ending, so the lock is released here and
                // FinishedFilling is not broadcast.
                lockForFillTracing = false;
                co_return;
            }
            GameObject* anchor = CreateAnchorAtPosition(at, false, true);
            GameObject* piece = ConnectAnchors(previous.get(), anchor, brush, true, -1, false, true);
            // The new anchor becomes the start of the next span, which keeps the pieces in one
            // chain.
            previous = Handle<GameObject>(anchor);
            if (triangulate && piece) triangulateFrom(anchor);
            co_await Wait::Seconds(kFillStepSeconds);
        }

        const Vector2 last = n - 1 < nodes.size() ? NodePosition(nodes[n - 1]) : Vector2{};
        const Vector2 from = previous ? BaseGamePiece::PlanePosition(previous.get()) : last;
        const float d = Vector2::Distance(from, last);
        if (previous && CanAfford(brush, d) && WithinMaximum(d, brush) && CanConnectPoints(from, last, brush, false)) {
            // The end anchor was looked up before the first piece was laid; a new one is made only
            // if none was found or it has since gone.
            if (!end) {
                GameObject* anchor = CreateAnchorAtPosition(last, false, true);
                GameObject* piece = ConnectAnchors(previous.get(), anchor, brush, true, -1, false, true);
                if (triangulate && piece) triangulateFrom(anchor);
            } else {
                ConnectAnchors(previous.get(), end.get(), brush, true, -1, false, true);
            }
        } else {
            // A refused last span is only marked. Unlike a refusal inside the loop, control still
            // reaches the closing steps and the broadcast.
            lines->ErrorLocationShowAt(last, true);
        }
    }

    lockForFillTracing = false;
    Feedback().LineTracerClear(*this);
    Messenger::Broadcast(StaticStrings::FinishedFilling);
    if (Feedback().TutorialActive()) {
        Feedback().ShowLineTracerPanel(false, true);
        lines->LineTracerClear();
        Feedback().HideLiveMeasure();
    }
}

}  // namespace vz::game
