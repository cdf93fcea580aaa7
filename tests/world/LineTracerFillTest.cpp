/*
 * Follows a trace from the moment it is let go to the pieces built along it. FinishTracing decides
 * whether the trace is kept and gives the panel its range, then LineTracerFill places pieces of
 * the earlier chosen material over several frames. The feedback object takes the HUD's place: it
 * records the calls and supplies the maximum piece length that the fill works with. Results are
 * read from the world's pieces and anchors, the undo queue, and the counts of the two messages for
 * a kept trace and a finished fill.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BridgeEditingFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "levels/ErrorLocation.h"
#include "world/ArcTracer.h"
#include "world/LinesCanvasManager.h"

namespace vz::game::testing {
namespace {

// The HUD's tracer panel as the fill sees it: what was opened, and the slider's value.
class TracerFeedback : public RecordingFeedback {
public:
    // An entry is true only when the panel is opened with all its tools. A closing call is
    // recorded as false, so the list also shows how many calls were made.
    void ShowLineTracerPanel(bool show, bool allTools) override { panel.push_back(show && allTools); }
    void HideLiveMeasure() override { ++liveMeasureHidden; }
    // The suggested value replaces fillMax, as the real slider would be moved. A test that wants
    // another length must therefore set fillMax after the trace is finished, not before.
    void SetLineTracerFillRange(float min, float max, float value) override {
        range = {min, max};
        fillMax = value;
    }
    float LineTracerFillGetMax() override { return fillMax; }
    // Counts the call and still hands it to the base class, so that its handling of the clear is
    // kept.
    void LineTracerClear(WorldBehaviourScript& world) override {
        ++hudClears;
        RecordingFeedback::LineTracerClear(world);
    }
    // One flag drives both answers: when it is set, rules exist and refuse each connection; when
    // it is not, there are none and everything may be joined.
    bool TutorialConstrainsExist() const override { return tutorialRefuses; }
    bool TutorialCanConnectPoints(Vector2, Vector2, BrushType) const override { return !tutorialRefuses; }

    std::vector<bool> panel;
    int liveMeasureHidden = 0;
    std::pair<float, float> range{0, 0};
    float fillMax = 2.0f;
    int hudClears = 0;
    bool tutorialRefuses = false;
};

class LineTracerFill : public BridgeEditing {
protected:
    void SetUp() override {
        BridgeEditing::SetUp();
        tracerFeedback = std::make_shared<TracerFeedback>();
        // The base fixture's pointer and the world get the same object, so both see what is
        // recorded here.
        feedback = tracerFeedback;
        world()->SetFeedback(tracerFeedback);
        canvas = LinesCanvasManager::Instance();
        // Preset 0 makes the curve straight, so the length of a trace equals the distance between
        // its ends and the expected piece counts can be worked out by hand.
        canvas->LineTracerSetShapeSilent(0);
        SettingsManager::Instance()->SetAutoTriangleEnabled(true);
        Messenger::AddListener(StaticStrings::LineTraced, [this] { ++traced; });
        Messenger::AddListener(StaticStrings::FinishedFilling, [this] { ++finished; });
    }

    // A straight trace from a to b let go, with the material chosen before.
    void TraceWith(Brush material, Vector2 a, Vector2 b) {
        // The material has to be kept in prevBrushType because brushType holds the tracer tool
        // itself while tracing.
        world()->prevBrushType = material;
        world()->brushType = Brush::BrushLineTracer;
        world()->tracing = true;
        canvas->LineTracerDrawFrom(a);
        canvas->LineTracerDrawTo(b);
        canvas->LineTracerDrawTo(b);
        world()->FinishTracing();
    }

    // The fill, run until it has had time for every piece.
    void Fill() {
        world()->LineTracerFill();
        Frames(30);
    }

    size_t Pieces() const { return world()->GetAllConnectingObjects().size(); }
    size_t Anchors() const { return world()->GetAllAnchors(true).size(); }
    Vector2 ErrorMarker() const { return canvas->errorLocation->transform()->position().xy(); }

    std::shared_ptr<TracerFeedback> tracerFeedback;
    LinesCanvasManager* canvas = nullptr;
    int traced = 0;
    int finished = 0;
};

TEST_F(LineTracerFill, ARoadFillOfThreePointNineBuildsTwoPiecesInOneUndoStep) {
    Anchor({0, 0}, true);
    TraceWith(Brush::BrushRoad, {0, 0}, {3.9f, 0});
    EXPECT_EQ(traced, 1);
    EXPECT_EQ(tracerFeedback->panel, std::vector<bool>{true});
    EXPECT_EQ(tracerFeedback->range, (std::pair<float, float>{1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(tracerFeedback->fillMax, 2.0f);

    world()->LineTracerFill();
    // The lock holds from the first piece until the fill ends, because the remaining pieces come
    // in later frames.
    EXPECT_TRUE(world()->lockForFillTracing);
    EXPECT_EQ(Pieces(), 1u) << "the first piece is built at once";
    Frames(30);
    EXPECT_FALSE(world()->lockForFillTracing);
    ASSERT_EQ(Pieces(), 2u);
    for (GameObject* piece : world()->GetAllConnectingObjects())
        EXPECT_NEAR(piece->GetComponent<BaseConnectingPiece>()->GetLength(), 1.95f, 0.01f);
    EXPECT_EQ(Anchors(), 3u);
    EXPECT_EQ(Undo()->_queue.size(), 1u);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tracerFeedback->hudClears, 1);
    EXPECT_FALSE(canvas->LineTracerIsVisible());
}

TEST_F(LineTracerFill, ABudgetThatRunsOutMidFillKeepsWhatWasBuilt) {
    Anchor({0, 0}, true);
    // Two-metre road pieces cost 400 each; the allowance lets two and a bit through.
    world()->budgetAvailable = 600;
    TraceWith(Brush::BrushRoad, {0, 0}, {10, 0});
    Fill();
    EXPECT_FALSE(world()->lockForFillTracing);
    EXPECT_EQ(Pieces(), 2u);
    EXPECT_EQ(Undo()->_queue.size(), 1u);
    // A fill that is cut short sends no finished message and does not clear the trace, but it must
    // release the lock, or the world would stay blocked.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tracerFeedback->hudClears, 0);
    EXPECT_TRUE(canvas->LineTracerIsVisible()) << "the trace stays for another go";
    // Two pieces reach x = 4. The marker stands at 6, where the third piece, the one that could
    // not be paid for, would have ended.
    EXPECT_NEAR(ErrorMarker().x, 6.0f, 1e-4f);
    EXPECT_EQ(tracerFeedback->boxes, std::vector<std::string>{"Out of money!"});
}

// The trace itself always gives two pieces, and anything above that comes from triangulation. Wood
// adds one and steel three when the end anchor is new. With an anchor already at the end, wood
// adds none and steel just one.
TEST_F(LineTracerFill, OnlyWoodAndSteelTriangulateAndAnEndAnchorIsJoinedAsItIs) {
    struct Row {
        Brush brush;
        bool endAnchor;
        size_t pieces;
    };
    // A loose anchor above the end: wood reaches it from the new end anchor; steel also from the
    // middle one, and from the end back to the start.
    const std::vector<Row> rows{
        {Brush::BrushRoad, false, 2},       {Brush::BrushSegment, false, 3}, {Brush::BrushSegmentStrong, false, 5},
        {Brush::BrushRope, false, 2},       {Brush::BrushPiston, false, 2},  {Brush::BrushCableStrong, false, 2},
        {Brush::BrushSegment, true, 2},     {Brush::BrushSegmentStrong, true, 3},
    };
    for (const Row& r : rows) {
        world()->RemoveAllPieces(true);
        // Lets the removal take effect, so that pieces and anchors of the previous row are not
        // counted in this one.
        Frames(1);
        Anchor({0, 0});
        Anchor({3.9f, 1.5f});
        GameObject* end = r.endAnchor ? Anchor({3.9f, 0}) : nullptr;
        tracerFeedback->fillMax = 2.0f;
        TraceWith(r.brush, {0, 0}, {3.9f, 0});
        // Finishing the trace has replaced the value with the material's own suggestion, which is
        // 4 for steel and rope. It is set to 2 again so that 3.9 is split in two for each brush.
        tracerFeedback->fillMax = 2.0f;
        Fill();
        const std::string what = std::to_string(static_cast<int>(r.brush)) + (r.endAnchor ? " to an anchor" : "");
        EXPECT_EQ(Pieces(), r.pieces) << what;
        EXPECT_EQ(Anchors(), 4u) << what;
        if (end) {
            // Comparing pointers shows that the existing anchor was used and not replaced by a new
            // one at the same place.
            EXPECT_EQ(world()->GetAnchorAtPoint({3.9f, 0}, 100), end) << what;
        }
    }
}

// With a maximum of 4, a trace of 2.5 gives no piece. Nothing enters the undo queue, yet the
// finished message is sent and the lock released, just as after a full fill.
TEST_F(LineTracerFill, AShortTraceBuildsNothingButStillWrapsUp) {
    Anchor({0, 0}, true);
    TraceWith(Brush::BrushRope, {0, 0}, {2.5f, 0});
    tracerFeedback->fillMax = 4.0f;
    Fill();
    EXPECT_EQ(Pieces(), 0u);
    EXPECT_TRUE(Undo()->_queue.empty());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(world()->lockForFillTracing);
}

TEST_F(LineTracerFill, ToolsThatAreNoMaterialFillWithRoad) {
    for (Brush tool : {Brush::BrushMove, Brush::BrushSelect, Brush::BrushHydraulicController, Brush::BrushLineTracer}) {
        world()->RemoveAllPieces(true);
        Frames(1);
        Anchor({0, 0});
        TraceWith(tool, {0, 0}, {3.9f, 0});
        tracerFeedback->fillMax = 2.0f;
        Fill();
        // The choice of road is written back to prevBrushType and so outlasts the fill.
        EXPECT_EQ(world()->prevBrushType, Brush::BrushRoad) << static_cast<int>(tool);
        EXPECT_EQ(world()->GetAllConnectingObjects().size(), 2u) << static_cast<int>(tool);
    }
}

TEST_F(LineTracerFill, ATraceThatMayNotBeJoinedIsDroppedWithThePanelClosed) {
    // Too short.
    TraceWith(Brush::BrushRoad, {0, 0}, {1.99f, 0});
    EXPECT_EQ(traced, 0);
    EXPECT_EQ(tracerFeedback->panel, std::vector<bool>{false});
    EXPECT_FALSE(canvas->LineTracerIsVisible());
    // Refused by the tutorial's rule.
    tracerFeedback->tutorialRefuses = true;
    // At 5 units the trace is long enough, so the refusal can come only from the tutorial's rule.
    TraceWith(Brush::BrushRoad, {0, 0}, {5, 0});
    EXPECT_EQ(traced, 0);
    EXPECT_FALSE(canvas->LineTracerIsVisible());
    EXPECT_EQ(tracerFeedback->panel, (std::vector<bool>{false, false}));
    EXPECT_FALSE(world()->tracing);
    // The live measure is hidden once for each finished trace, even when the trace is dropped.
    EXPECT_EQ(tracerFeedback->liveMeasureHidden, 2);
}

TEST_F(LineTracerFill, ThePreviewRespacesTheNodesForTheSlider) {
    TraceWith(Brush::BrushRoad, {0, 0}, {8, 0});
    tracerFeedback->fillMax = 1.0f;
    world()->UpdateLineTracerMaxFillPreviewNodes();
    // A spacing of 1 along 8 units gives eight gaps and so nine nodes.
    EXPECT_EQ(canvas->GetNodes().size(), 9u);
    world()->InterruptTracing();
    EXPECT_FALSE(canvas->LineTracerIsVisible());
    EXPECT_FALSE(world()->tracing);
}

// The range starts at 1 for each material, and its upper end usually doubles as the suggested
// length. The strong cable is the exception, with up to 4 allowed but 2 suggested. BrushMove gets
// 1 to 1 and not road's 1 to 2, so the range is worked out before the fill switches such tools to
// road.
TEST_F(LineTracerFill, TheFillRangeAndLengthFollowTheMaterialChosenBefore) {
    struct Row {
        Brush material;
        float maximum;
        float ideal;
    };
    const Row rows[] = {
        {Brush::BrushRoad, 2, 2},       {Brush::BrushSegment, 2, 2},        {Brush::BrushSegmentStrong, 4, 4},
        {Brush::BrushPiston, 4, 4},     {Brush::BrushRope, 4, 4},           {Brush::BrushSuspension, 4, 4},
        {Brush::BrushCableStrong, 4, 2}, {Brush::BrushMove, 1, 1},
    };
    for (const Row& r : rows) {
        TraceWith(r.material, {0, 0}, {5, 0});
        EXPECT_EQ(tracerFeedback->range, (std::pair<float, float>{1.0f, r.maximum})) << static_cast<int>(r.material);
        EXPECT_EQ(tracerFeedback->fillMax, r.ideal) << static_cast<int>(r.material);
        world()->InterruptTracing();
    }
}

}  // namespace
}  // namespace vz::game::testing
