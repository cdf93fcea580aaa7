/*
 * Checks a handful of small, unrelated components: a spline, a vertex wobble, text lookups, a log
 * on enabling and a ray cast onto the plane z = 0. The spline tests need no engine and use plain
 * TEST, while the others build objects inside the engine fixture. Those either run one frame so
 * that a component does its work, or call its methods directly and look at the result at once.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/FakeTerms.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/DebugTouchStuff.h"
#include "levels/OnEnableLog.h"
#include "levels/SplineInterpolator.h"
#include "levels/TestVertexOffsetScript.h"
#include "levels/testtmpbug2.h"
#include "levels/tmpbugtest.h"
#include "levels/tmpbugtest2.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {
namespace {

using Interpolation::SplineInterpolator;
using DeveloperComponents = vz::testing::EngineTest;

TEST(Spline, RefusesMissingOrTooFewPoints) {
    const SplineInterpolator::Nodes one{{1, 1}};
    const SplineInterpolator::Nodes none;
    // The cast gives the three list entries one common type. A bare nullptr beside the two
    // addresses would not compile here.
    for (const SplineInterpolator::Nodes* nodes : {static_cast<const SplineInterpolator::Nodes*>(nullptr), &none, &one}) {
        try {
            SplineInterpolator spline(nodes);
            ADD_FAILURE() << "accepted " << (nodes ? nodes->size() : 0) << " points";
        } catch (const std::invalid_argument& e) {
            // The text tells the two refusals apart. A null list must be caught before its size is
            // read, while 0 and 1 points share the other message.
            EXPECT_STREQ(e.what(), nodes ? "At least two point required for interpolation." : "nodes");
        }
    }
}

TEST(Spline, PassesThroughItsPointsWithNaturalEnds) {
    struct Case {
        SplineInterpolator::Nodes nodes;
        std::vector<std::pair<double, double>> samples;  // x, expected y
    };
    const std::vector<Case> cases{
        // Two points: the straight line, also outside them.
        {{{0, 1}, {2, 5}}, {{0, 1}, {1, 3}, {2, 5}, {3, 7}, {-1, -1}}},
        // A natural spline reproduces a straight line through any spacing.
        {{{0, 1}, {1, 3}, {3, 7}, {4, 9}}, {{0.5, 2}, {2, 5}, {3.7, 8.4}, {4, 9}}},
        // A hump: M1 = -3, so the middle of each half lies 1.125 / 6 above the chord; past the
        // last point the last interval's cubic goes on.
        {{{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}, {3, -1}}},
    };
    // On the second half of the hump y = 1.5u - 0.5u³ with u = 2 - x. At x = 1.5, u = 0.5 gives
    // 0.75 - 0.0625 = 0.6875, and at x = 3, u = -1 gives -1.5 + 0.5 = -1.
    for (const Case& c : cases) {
        // The spline receives a pointer to points that `cases` owns and that outlive it.
        SplineInterpolator spline(&c.nodes);
        for (const auto& [x, y] : c.samples) EXPECT_NEAR(spline.GetValue(x), y, 1e-9) << "x = " << x;
    }
}

TEST_F(DeveloperComponents, TheWobbleMovesEachVertexAlongZOnItsOwnWave) {
    Random::InitState(4);
    GameObject* go = GameObject::Create("Wobble");
    auto mesh = std::make_shared<Mesh>();
    // Each vertex has its own z, so a start position stored under the wrong index would show.
    const std::vector<Vector3> start{{0, 0, 1}, {1, 0, 2}, {0, 1, 3}};
    mesh->SetVertices(start);
    // The test keeps a reference to the shared mesh, because the component writes the moved
    // vertices into that very mesh.
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* wobble = go->AddComponent<TestVertexOffsetScript>();
    Frames(1);
    ASSERT_EQ(wobble->vertexList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const AnimatedVertex& a = wobble->vertexList[i];
        EXPECT_EQ(a.initialPosition, start[i]);
        const float phase0 = a.phase - 1.0f / 60.0f;  // the first frame moved it on already
        // Phases and scales are drawn in steps of a tenth, so ten times the value must be a whole
        // number, within float error.
        EXPECT_NEAR(phase0 * 10.0f, std::round(phase0 * 10.0f), 1e-3f);
        EXPECT_GE(a.scale, 0.0f);
        EXPECT_LE(a.scale, 9.9f + 1e-5f);
        EXPECT_NEAR(a.scale * 10.0f, std::round(a.scale * 10.0f), 1e-3f);
        const Vector3 v = mesh->vertices()[i];
        EXPECT_EQ(v.x, start[i].x);
        EXPECT_EQ(v.y, start[i].y);
        // The stored phase is the one already moved on in this frame, and the vertex is written
        // from that. With the largest scale of 9.9 the offset stays within 0.99.
        EXPECT_NEAR(v.z, start[i].z + 0.1f * std::sin(a.phase) * a.scale, 1e-5f);
    }
}

TEST_F(DeveloperComponents, TextChecksShowTheirTerms) {
    // Answers only the two terms used here. Any other term yields nullopt, which stands for a
    // missing translation.
    ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
        if (term == "EditCustomShapeTooltip") return std::string(testtmpbug2::kEnglishText);
        if (term == "Airplanes") return std::string("Airplanes!");
        return std::nullopt;
    });
    auto* rect = ui::RectTransform::Create("Check");
    auto* text = rect->gameObject()->AddComponent<ui::Text>();
    rect->gameObject()->AddComponent<testtmpbug2>();
    LogCapture log;
    Frames(1);
    EXPECT_EQ(text->text(), testtmpbug2::kEnglishText);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "0") << "the English text compares equal";

    // The lambda is taken out before FakeTerms comes in, so its own "Airplanes!" cannot answer the
    // label check below.
    ScriptLocalization::SetTermSource({});

    FakeTerms terms;
    auto* labelRect = ui::RectTransform::Create("Label");
    auto* labelText = labelRect->gameObject()->AddComponent<ui::Text>();
    auto* airplanes = GameObject::Create("Airplanes")->AddComponent<tmpbugtest>();
    airplanes->label = Handle<ui::Text>(labelText);
    airplanes->SetLabel();
    EXPECT_EQ(labelText->text(), "123 " + FakeTerms::Shown("Airplanes"));

    auto* tooltipRect = ui::RectTransform::Create("Tooltip");
    auto* inner = ui::RectTransform::Create("Inner", tooltipRect);
    auto* tooltipText = inner->gameObject()->AddComponent<ui::Text>();
    // The text sits one level below a tooltip that is switched off when Show() begins, so Show()
    // has to reach it there as well as switch the tooltip on.
    tooltipRect->gameObject()->SetActive(false);
    auto* tip = GameObject::Create("Tip")->AddComponent<tmpbugtest2>();
    tip->tooltip = Handle<GameObject>(tooltipRect->gameObject());
    tip->Show();
    EXPECT_TRUE(tooltipRect->gameObject()->activeSelf());
    EXPECT_EQ(tooltipText->text(), tmpbugtest2::kTooltipText);
    tip->Hide();
    EXPECT_FALSE(tooltipRect->gameObject()->activeSelf());
}

TEST_F(DeveloperComponents, TheEnableLogWritesEachTimeItIsEnabled) {
    LogCapture log;
    // Adding the component already enables it and writes the first line, so the capture must exist
    // before this. Enabling it again writes the second, and disabling writes none.
    auto* c = GameObject::Create("Logger")->AddComponent<OnEnableLog>();
    c->SetEnabled(false);
    c->SetEnabled(true);
    size_t lines = 0;
    // Each comparison adds 0 or 1, so other log lines do not disturb the count.
    for (const LogLine& l : log.lines()) lines += l.text == "Enabling shiiiit";
    EXPECT_EQ(lines, 2u);
}

TEST_F(DeveloperComponents, TheTouchRayMeetsTheGroundPlane) {
    struct Row {
        Ray ray;
        Vector3 expected;
    };
    const std::vector<Row> rows{
        {Ray({1, 2, -10}, {0, 0, 1}), {1, 2, 0}},
        {Ray({0, 0, -10}, {1, 0, 1}), {10, 0, 0}},
        {Ray({3, 3, 5}, {0, -1, -1}), {3, -2, 0}},
        {Ray({3, 3, 5}, {1, 0, 0}), {3, 3, 5}},  // along the plane: it stays where it starts
    };
    // In the second row the ray has 10 units of z to cover and x grows at the same rate, hence x =
    // 10. In the third, 5 units of z take y from 3 down to -2.
    for (const Row& row : rows) {
        const Vector3 p = DebugTouchStuff::CastRayToPlane(row.ray);
        EXPECT_NEAR(p.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, row.expected.z, 1e-4f);
    }
    GameObject* camGo = GameObject::Create("Main Camera");
    // The tool is handed no camera, so the tagged one is what it has to find.
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(6);
    camGo->transform()->SetPosition({4, 1, -10});
    auto* touch = GameObject::Create("Touch")->AddComponent<DebugTouchStuff>();
    EXPECT_FLOAT_EQ(touch->GetCameraSize(), 6.0f);
    // The middle of the screen lies on the camera's axis whatever the window size, so the hit has
    // the camera's x and y, with z on the plane.
    const Vector3 centre = touch->GetPosition({cam->pixelWidth() * 0.5f, cam->pixelHeight() * 0.5f});
    EXPECT_NEAR(centre.x, 4.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 1.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-3f);
    // A perspective camera has no orthographic size to report, so the answer is 0 and not the 6
    // set earlier.
    cam->SetOrthographic(false);
    EXPECT_EQ(touch->GetCameraSize(), 0.0f);
}

}  // namespace
}  // namespace vz::game::testing
