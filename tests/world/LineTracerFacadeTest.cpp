/*
 * Checks the two ends of the line tracer's interface: the calls on LinesCanvasManager that act on
 * its ArcTracer, and the slider that sets the maximum length. The canvas tests first make a trace,
 * then call the manager and look at the tracer's own fields to see that the call arrived. The
 * slider tests set values and compare the label's text with the number GetValue returns, because
 * the two are rounded differently.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"
#include "world/ArcTracer.h"
#include "world/LineTracerFillSlider.h"
#include "world/LinesCanvasManager.h"

namespace vz::game::testing {
namespace {

class LineTracerFacade : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = LinesCanvasManager::Instance();
        tracer = canvas->arcTracer.get();
    }

    // A trace needs this order: a start, an end, then the finish, which reports whether the trace
    // was kept. A failed ASSERT here leaves only this helper, so the calling test would still run
    // on.
    void Trace(Vector2 a, Vector2 b) {
        canvas->LineTracerDrawFrom(a);
        canvas->LineTracerDrawTo(b);
        canvas->LineTracerDrawTo(b);
        ASSERT_TRUE(canvas->LineTracerFinish());
    }

    LinesCanvasManager* canvas = nullptr;
    ArcTracer* tracer = nullptr;
};

TEST_F(LineTracerFacade, TheTracerIsHiddenUntilATraceBeginsAndSurvivesTheFirstFrame) {
    ASSERT_NE(tracer, nullptr);
    EXPECT_FALSE(tracer->gameObject()->activeSelf());
    EXPECT_FALSE(canvas->LineTracerIsVisible());
    Trace({0, 0}, {6, 0});
    EXPECT_TRUE(tracer->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(canvas->LineTracerIsVisible());
    EXPECT_EQ(canvas->LineTracerGetFrom(), (Vector2{0, 0}));
    EXPECT_EQ(canvas->LineTracerGetTo(), (Vector2{6, 0}));
    EXPECT_TRUE(canvas->LineTracerActiveBetweenPoints({6, 0}, {0, 0}));
    // The curve is drawn where it was traced, whatever the screen's size.
    EXPECT_EQ(tracer->transform()->position(), (Vector3{0, 0, 0}));
    // The node list handed out is the tracer's own.
    EXPECT_EQ(&canvas->GetNodes(), &tracer->nodes);
}

TEST_F(LineTracerFacade, DensityChangesBySign) {
    Trace({0, 0}, {6, 0});
    const int start = tracer->density;
    // The rows build on one another, and only the sign of the value counts. From start, 1 and 5
    // add one node each, 0 leaves start + 2, and -3 and -1 take one away each, which ends at start
    // again.
    const std::vector<std::pair<int, int>> rows{{1, start + 1}, {5, start + 2}, {0, start + 2}, {-3, start + 1}, {-1, start}};
    for (const auto& [value, expected] : rows) {
        canvas->LineTracerChangeDensity(value);
        EXPECT_EQ(tracer->density, expected) << value;
        EXPECT_EQ(canvas->GetNodes().size(), static_cast<size_t>(expected)) << value;
    }
}

TEST_F(LineTracerFacade, ATraceHiddenForARunIsShownAgainAfterIt) {
    // Nothing traced: the run leaves nothing to bring back.
    EXPECT_FALSE(canvas->LineTracerSetVisibilityForSimulation(false));
    // Both directions of the call report whether there is a trace to hide or to bring back, so
    // with nothing traced both return false and the tracer stays inactive.
    EXPECT_FALSE(canvas->LineTracerSetVisibilityForSimulation(true));
    EXPECT_FALSE(tracer->gameObject()->activeSelf());

    Trace({0, 0}, {6, 0});
    EXPECT_TRUE(canvas->LineTracerSetVisibilityForSimulation(false));
    EXPECT_FALSE(tracer->gameObject()->activeSelf());
    EXPECT_TRUE(canvas->LineTracerSetVisibilityForSimulation(true));
    EXPECT_TRUE(tracer->gameObject()->activeSelf());
    EXPECT_TRUE(canvas->LineTracerIsVisible());

    // Cleared before the run: the return leaves it hidden.
    canvas->LineTracerClear();
    EXPECT_FALSE(canvas->LineTracerSetVisibilityForSimulation(false));
    EXPECT_FALSE(canvas->LineTracerSetVisibilityForSimulation(true));
    EXPECT_FALSE(tracer->gameObject()->activeSelf());

    // Cleared during the run: the remembered trace is forgotten.
    Trace({0, 0}, {6, 0});
    EXPECT_TRUE(canvas->LineTracerSetVisibilityForSimulation(false));
    canvas->LineTracerClear();
    EXPECT_FALSE(canvas->LineTracerSetVisibilityForSimulation(true));
    EXPECT_FALSE(tracer->gameObject()->activeSelf());
}

TEST_F(LineTracerFacade, ClosestPointAndShapeCallsReachTheTracer) {
    Trace({0, 0}, {8, 0});
    // Starts away from zero so that the check after the miss proves the output is reset and not
    // just left alone.
    Vector2 point{1, 1};
    EXPECT_FALSE(canvas->LineTracerClosestPointOnLineTo({500, 0}, 0.25f, 2.0f, {0, 0}, point));
    EXPECT_EQ(point, Vector2::zero());
    // This point lies close under the traced curve, so the call succeeds and also switches on the
    // closest-point marker, which LineTracerInterruptFollowing hides again.
    ASSERT_TRUE(canvas->LineTracerClosestPointOnLineTo({4, -0.8f}, 0.25f, 999.0f, {0, 0}, point));
    EXPECT_TRUE(tracer->closestPointNode->activeSelf());
    canvas->LineTracerInterruptFollowing();
    EXPECT_FALSE(tracer->closestPointNode->activeSelf());

    // The silent form stores the preset without rebuilding the curve, so the middle still sags
    // below -0.5. Only the plain call with the same preset brings the middle to 0.
    canvas->LineTracerSetShapeSilent(0);
    EXPECT_EQ(tracer->sagTensionPreset, 0);
    EXPECT_LT(tracer->Curve().PointAt(0.5f).y, -0.5f) << "silent: the curve keeps its shape";
    canvas->LineTracerSetShape(0);
    EXPECT_FLOAT_EQ(tracer->Curve().PointAt(0.5f).y, 0.0f);
    EXPECT_FALSE(canvas->LineTracerToggleTangetLock());
    // The curve is straight by now, so its length is the 8 units traced: 8 / 2 gives four gaps and
    // therefore five nodes. With the sag still in place the length would be greater.
    canvas->UpdatePreviewNodesForDistance(2.0f);
    EXPECT_EQ(canvas->GetNodes().size(), 5u);
}

class LineTracerSlider : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each term comes back in angle brackets, so the expected labels show which term was asked
        // for and do not depend on a language.
        ScriptLocalization::SetTermSource(
            [](std::string_view term) { return std::optional<std::string>("<" + std::string(term) + ">"); });
        auto* rect = ui::RectTransform::Create("Slider");
        widget = rect->gameObject()->AddComponent<LineTracerFillSlider>();
        // The slider and the label are connected before SetMinMax and the first frame, so that
        // both are in place when the widget starts to use them.
        widget->slider = Handle<ui::Slider>(rect->gameObject()->AddComponent<ui::Slider>());
        label = ui::RectTransform::Create("Label", rect)->gameObject()->AddComponent<ui::Text>();
        widget->lengthText = Handle<GameObject>(label->gameObject());
        widget->SetMinMax(1.0f, 4.0f);
        Frames(1);
    }
    void TearDown() override {
        // The term source is set through a static function and would otherwise stay in force for
        // tests that run after this fixture.
        ScriptLocalization::SetTermSource(nullptr);
        EngineTest::TearDown();
    }

    LineTracerFillSlider* widget = nullptr;
    ui::Text* label = nullptr;
};

// The label formats the unrounded value to one decimal, while GetValue rounds ten times the value
// to a whole number and divides again. For 2.25 both give 2.2, since the exact half 22.5 goes to
// the even 22. The row with 9 shows the limit: SetValue cannot pass the maximum of 4 set in SetUp.
TEST_F(LineTracerSlider, TheLabelShowsTheRawValueBesideTheRoundedGetValue) {
    struct Row {
        float value;
        const char* label;
        float get;
    };
    const std::vector<Row> rows{
        {2.0f, "<Max Length>: 2.0m", 2.0f}, {2.25f, "<Max Length>: 2.2m", 2.2f}, {2.26f, "<Max Length>: 2.3m", 2.3f},
        // 2.35f lies just below 2.35, while 2.35f x 10 rounds to 23.5 in float.
        {2.35f, "<Max Length>: 2.3m", 2.4f}, {1.04f, "<Max Length>: 1.0m", 1.0f}, {9.0f, "<Max Length>: 4.0m", 4.0f},
    };
    for (const Row& r : rows) {
        widget->SetValue(r.value);
        EXPECT_EQ(label->text(), r.label) << r.value;
        EXPECT_FLOAT_EQ(widget->GetValue(), r.get) << r.value;
    }
    // Moving the slider itself refreshes the label too.
    widget->slider->SetValue(3.15f);
    // Here the two agree: 3.15f is slightly above 3.15, so the text rounds up, and 31.5 goes to
    // the even 32.
    EXPECT_EQ(label->text(), "<Max Length>: 3.2m");
    EXPECT_FLOAT_EQ(widget->GetValue(), 3.2f);
}

}  // namespace
}  // namespace vz::game::testing
