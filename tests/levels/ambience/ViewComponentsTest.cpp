/*
 * Checks the components that shape the view: the grid, ambient occlusion and shadow settings, the
 * camera tool, the error marker and some small animation and scene helpers. Most tests build an
 * object, set its fields and then run one frame, since that is when the components start, read the
 * stored settings and begin to listen for messages. Later changes arrive through Messenger
 * broadcasts or direct calls, and their effect is checked at once. CameraTool and ErrorMarker
 * extend the common fixture with a prepared scene. Components that run on real time are tested at
 * time scale 0, those on game time at both scales.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/AmbientOcclusionEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/AOListener.h"
#include "levels/AnimateTextureOffset.h"
#include "levels/CameraController.h"
#include "levels/DontDestroyOnLoadObject.h"
#include "levels/ErrorLocation.h"
#include "levels/PolygonColliderMeshGenerator.h"
#include "levels/RotateObject.h"
#include "levels/ShadowQualitySettingsUpdater.h"
#include "levels/VectorGrid.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

// RenderSettings is shared by the whole program, so it is reset on both sides of a test. Otherwise
// an effect switched on here could leak into the next one.
class ViewComponents : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSettings::Reset();
    }
    void TearDown() override {
        // The reverse order of SetUp: the settings are reset while the engine is still up.
        RenderSettings::Reset();
        EngineTest::TearDown();
    }
};

// --- VectorGrid ------------------------------------------------------------------------------------

TEST_F(ViewComponents, TheGridLaysOutHalfItsLinesEachWay) {
    auto* grid = GameObject::Create("Grid")->AddComponent<VectorGrid>();
    // Set before the first frame, in which the lines are laid out.
    grid->gridLinesCount = 4;
    grid->precision = 1.0f;
    Frames(1);
    ASSERT_TRUE(grid->vectorGridLines);
    EXPECT_EQ(grid->vectorGridLines->gameObject()->name(), "VectorGrid");
    EXPECT_EQ(grid->vectorGridLines->lineType(), LineType::Discrete);
    // Four lines make two each way, 1 apart, in a square from -1 to 1. They start at -1 and step
    // by the precision, so they lie at -1 and 0 and none at 1. The horizontal ones come first.
    const std::vector<Vector3> expected{{-1, -1, 0}, {1, -1, 0}, {-1, 0, 0}, {1, 0, 0},
                                        {-1, -1, 0}, {-1, 1, 0}, {0, -1, 0}, {0, 1, 0}};
    EXPECT_EQ(grid->vectorGridLines->points(), expected);

    // Hiding switches off the object that carries the lines, so they need not be laid out again to
    // show them.
    grid->HideGrid();
    EXPECT_FALSE(grid->vectorGridLines->gameObject()->activeSelf());
    grid->ShowGrid();
    EXPECT_TRUE(grid->vectorGridLines->gameObject()->activeSelf());
}

TEST_F(ViewComponents, TheDefaultGridRunsFromMinus64To63_75) {
    auto* grid = GameObject::Create("Grid")->AddComponent<VectorGrid>();
    Frames(1);
    const auto& p = grid->vectorGridLines->points();
    // Two points for each of 1024 lines, 512 each way. At a spacing of 0.25 they span 128, from
    // -64 to 64, and the last one lies a step short, at 63.75.
    ASSERT_EQ(p.size(), 2048u);
    EXPECT_EQ(p[0], (Vector3{-64, -64, 0}));
    EXPECT_EQ(p[1], (Vector3{64, -64, 0}));
    // Line i starts at point 2i, so 1022 begins the last horizontal line (511), 1024 the first
    // vertical one, and 2047 ends the last.
    EXPECT_EQ(p[1022], (Vector3{-64, 63.75f, 0}));
    EXPECT_EQ(p[1024], (Vector3{-64, -64, 0}));
    EXPECT_EQ(p[2047], (Vector3{63.75f, 64, 0}));
    // A discrete line joins points in pairs, so 2048 points give 1024 segments and not 2047.
    EXPECT_EQ(grid->vectorGridLines->segmentCount(), 1024);
}

// --- AOListener and ShadowQualitySettingsUpdater ---------------------------------------------------

TEST_F(ViewComponents, AmbientOcclusionFollowsTheStoredSettingAndItsChanges) {
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* effect = camGo->AddComponent<AmbientOcclusionEffect>();
    camGo->AddComponent<AOListener>();
    // Stored before the first frame, so the listener has to read it on starting, without any
    // broadcast.
    SettingsManager::Instance()->ao = false;
    Frames(1);
    EXPECT_FALSE(effect->enabled());
    EXPECT_FALSE(RenderSettings::ambientOcclusion().enabled);
    Messenger::Broadcast(StaticStrings::ChangeAOState, true);
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(RenderSettings::ambientOcclusion().enabled);

    // Without the effect on its object the listener changes nothing.
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<AOListener>();
    Frames(1);
    // Both listeners hear this. The first switches its effect off, and the second has none to
    // switch.
    Messenger::Broadcast(StaticStrings::ChangeAOState, false);
    EXPECT_FALSE(effect->enabled());
    Destroy(camGo);
    Frames(1);
    // The listener without an effect stays registered, so exactly one is left after the camera
    // goes.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::ChangeAOState), 1u);
}

TEST_F(ViewComponents, ShadowQualityAndFilterSetTheShadowEffect) {
    // One stored quality value and the state the effect should be in after it is applied.
    struct Row {
        int quality;
        bool enabled;
        ShadowResolution resolution;
    };
    // From an effect that is on at medium resolution.
    const std::vector<Row> qualities{{0, false, ShadowResolution::Medium}, {1, true, ShadowResolution::Low},
                                     {2, true, ShadowResolution::Medium}, {3, true, ShadowResolution::High},
                                     {4, true, ShadowResolution::VeryHigh}, {5, true, ShadowResolution::Medium},
                                     {-1, true, ShadowResolution::Medium}};
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* effect = camGo->AddComponent<ShadowEffect>();
    auto* updater = camGo->AddComponent<ShadowQualitySettingsUpdater>();
    SettingsManager* settings = SettingsManager::Instance();
    for (const Row& row : qualities) {
        SCOPED_TRACE(row.quality);
        // Every row starts from the same state, so a value the updater does not know shows up as
        // no change: 5 and -1 leave the effect on at medium, and 0 switches it off but keeps the
        // resolution.
        effect->SetEnabled(true);
        effect->SetResolution(ShadowResolution::Medium);
        settings->shadowQuality = row.quality;
        updater->UpdateShadowQuality();
        EXPECT_EQ(effect->enabled(), row.enabled);
        EXPECT_EQ(RenderSettings::shadows().enabled, row.enabled);
        EXPECT_EQ(effect->resolution(), row.resolution);
    }
    const std::vector<std::pair<int, ShadowFilter>> filters{{0, ShadowFilter::Hard},    {1, ShadowFilter::Soft2x2},
                                                            {2, ShadowFilter::Soft3x3}, {3, ShadowFilter::Soft4x4},
                                                            {4, ShadowFilter::Soft3x3}, {-2, ShadowFilter::Soft3x3}};
    for (const auto& [value, filter] : filters) {
        SCOPED_TRACE(value);
        // The same idea for the filter: 4 and -2 are unknown and must leave Soft3x3 in place.
        effect->SetFilter(ShadowFilter::Soft3x3);
        settings->shadowFilter = value;
        updater->UpdateShadowQuality();
        EXPECT_EQ(effect->filter(), filter);
    }
    // Saving the options applies them again.
    settings->shadowQuality = 1;
    // The calls above were direct. This frame lets the updater start and listen, which the
    // broadcast below needs.
    Frames(1);
    settings->shadowQuality = 0;
    Messenger::Broadcast(StaticStrings::OptionsSaved);
    EXPECT_FALSE(effect->enabled());
}

// --- CameraController ------------------------------------------------------------------------------

class CameraTool : public ViewComponents {
protected:
    // The tool gets neither the camera nor the world handed to it, so both must exist and the
    // camera must carry its tag. The two poses differ in position, rotation and size, so each of
    // the three blends can be seen.
    void SetUp() override {
        ViewComponents::SetUp();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        cam = camGo->AddComponent<Camera>();
        world = GameObject::Create("World")->AddComponent<WorldBehaviourScript>();
        tool = GameObject::Create("Camera Tool")->AddComponent<CameraController>();
        tool->startPos = {0, 0, -10};
        tool->startRotation = {0, 0, 0};
        tool->startSize = 5;
        tool->endPos = {10, 4, -20};
        tool->endRotation = {0, 0, 90};
        tool->endSize = 9;
    }
    Camera* cam = nullptr;
    WorldBehaviourScript* world = nullptr;
    CameraController* tool = nullptr;
};

TEST_F(CameraTool, DuringARunTheJogMovesTheCamera) {
    // This flag decides where a jog goes: to the camera during a run, or to the world's saved
    // camera otherwise.
    world->simulating = true;
    struct Row {
        float value;
        Vector3 pos;
        float zAngle;
        float size;
    };
    // The jog value is held to the range 0 to 1, so 1.5 gives the end pose and -1 the start pose.
    // At 0.5 each part is halfway, for example size (5 + 9) / 2 = 7.
    const std::vector<Row> rows{{1.5f, {10, 4, -20}, 90, 9}, {-1, {0, 0, -10}, 0, 5}, {0.5f, {5, 2, -15}, 45, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        tool->CameraJogged(row.value);
        const Vector3 p = cam->transform()->position();
        EXPECT_NEAR(p.x, row.pos.x, 1e-4f);
        EXPECT_NEAR(p.y, row.pos.y, 1e-4f);
        EXPECT_NEAR(p.z, row.pos.z, 1e-4f);
        EXPECT_NEAR(cam->transform()->eulerAngles().z, row.zAngle, 1e-2f);
        EXPECT_FLOAT_EQ(cam->orthographicSize(), row.size);
    }
}

TEST_F(CameraTool, WhileBuildingTheJogSetsTheNextRunsCamera) {
    // The run flag is left unset, so the live camera must stay where it is while the blended pose
    // is stored.
    const Vector3 before = cam->transform()->position();
    tool->CameraJogged(0.5f);
    EXPECT_EQ(cam->transform()->position(), before);
    EXPECT_TRUE(world->HasSavedSimulationCamera());
    EXPECT_EQ(world->savedSimulationCameraPosition, (Vector3{5, 2, -15}));
    EXPECT_NEAR(world->savedSimulationCameraRotation.z, 45.0f, 1e-2f);
    EXPECT_FLOAT_EQ(world->savedSimulationCameraSize, 7.0f);
}

TEST_F(CameraTool, ThePosesComeFromTheMainCameraAndThePanelToggles) {
    cam->transform()->SetPosition({3, 1, -12});
    cam->transform()->SetEulerAngles({10, 0, 0});
    cam->SetOrthographicSize(6);
    tool->SetStart();
    // The camera moves on between the two calls, so each pose has to be a copy taken at its own
    // call.
    cam->transform()->SetPosition({-3, 2, -14});
    cam->SetOrthographicSize(4);
    tool->SetEnd();
    EXPECT_EQ(tool->startPos, (Vector3{3, 1, -12}));
    EXPECT_NEAR(tool->startRotation.x, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tool->startSize, 6.0f);
    EXPECT_EQ(tool->endPos, (Vector3{-3, 2, -14}));
    EXPECT_FLOAT_EQ(tool->endSize, 4.0f);

    GameObject* panel = GameObject::Create("Panel");
    // The panel is an object of its own, so switching it off does not switch off the tool that has
    // to bring it back.
    tool->child = Handle<GameObject>(panel);
    tool->Toggle();
    EXPECT_FALSE(panel->activeSelf());
    tool->Toggle();
    EXPECT_TRUE(panel->activeSelf());
}

// --- ErrorLocation ---------------------------------------------------------------------------------

class ErrorMarker : public ViewComponents {
protected:
    void SetUp() override {
        ViewComponents::SetUp();
        marker = GameObject::Create("ErrorLocation")->AddComponent<ErrorLocation>();
        for (int i = 0; i < 3; ++i) {
            auto* rect = ui::RectTransform::Create("Ring" + std::to_string(i + 1));
            // The rings begin at size 2, so a size of 0 right after the call proves that the call
            // itself reset them.
            rect->SetSizeDelta({2, 2});
            rect->gameObject()->AddComponent<ui::Image>();
            rings[i] = rect;
        }
        marker->node1 = Handle<GameObject>(rings[0]->gameObject());
        marker->node2 = Handle<GameObject>(rings[1]->gameObject());
        marker->node3 = Handle<GameObject>(rings[2]->gameObject());
    }
    float Size(int i) const { return rings[i]->sizeDelta().x; }
    float Alpha(int i) const { return rings[i]->gameObject()->GetComponent<ui::Image>()->color().a; }
    // Frames of 1/60 s up to `seconds` after the call.
    void Until(float seconds) {
        // The time counts from the last restart, not from the previous call: Until(0.2) after
        // Until(0.05) runs 9 more frames, not 12. The small margin keeps rounding in the summed
        // steps from adding a frame.
        while (elapsed_ + 1e-4f < seconds) {
            Frames(1);
            elapsed_ += 1.0f / 60.0f;
        }
    }
    // Resets only the test's clock, not the marker, so it belongs right next to a new
    // ShowErrorAtWorldPosition().
    void Restart() { elapsed_ = 0.0f; }

    ErrorLocation* marker = nullptr;
    ui::RectTransform* rings[3] = {};

private:
    float elapsed_ = 0.0f;
};

TEST_F(ErrorMarker, ThreeRingsGrowFadeAndResetOneAfterAnother) {
    Time::SetTimeScale(0.0f);  // it plays on real time
    marker->ShowErrorAtWorldPosition({3, -2}, false);
    // The point is two-dimensional, and the marker adds a fixed z of -20.
    EXPECT_EQ(marker->transform()->position(), (Vector3{3, -2, -20}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Size(i), 0.0f);
        EXPECT_EQ(Alpha(i), 1.0f);
    }
    Until(0.05f);
    // The rings start one after another, so after three frames only the first has grown.
    EXPECT_GT(Size(0), 0.0f);
    EXPECT_EQ(Size(1), 0.0f);
    EXPECT_EQ(Size(2), 0.0f);
    // Ring 1 takes 0.5 s in all, so its fade begins at 0.25 s. The check at 0.2 s lies before that
    // and the one at 0.4 s after it.
    Until(0.2f);
    EXPECT_EQ(Alpha(0), 1.0f) << "fading starts halfway";
    Until(0.4f);
    // By now the second ring has passed its halfway point too, but the third, which started last,
    // has not.
    EXPECT_LT(Alpha(0), 1.0f);
    EXPECT_LT(Alpha(1), 1.0f);
    EXPECT_EQ(Alpha(2), 1.0f);
    Until(0.55f);
    EXPECT_EQ(Size(0), 0.0f) << "ring 1 reset at 0.5 s";
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_GT(Size(1), 1.5f);
    Until(0.75f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Size(i), 0.0f) << i;
        EXPECT_EQ(Alpha(i), 1.0f) << i;
    }
    // The sequence ends by itself and does not loop, which leaves the marker ready for the next
    // error.
    EXPECT_FALSE(marker->seq.IsActive());
}

TEST_F(ErrorMarker, ASecondCallRestartsFromTheBeginningAtTheNewPoint) {
    marker->ShowErrorAtWorldPosition({1, 1}, false);
    Until(0.15f);
    // Makes sure the first animation is really under way. Otherwise the reset below would prove
    // nothing.
    ASSERT_GT(Size(0), 0.0f);
    marker->ShowErrorAtWorldPosition({-4, 2}, false);
    Restart();
    EXPECT_EQ(marker->transform()->position(), (Vector3{-4, 2, -20}));
    EXPECT_EQ(Size(0), 0.0f) << "the second call resets the rings itself";
    // When the first animation would have reset ring 1 (0.5 s after it began), it is still growing.
    Until(0.36f);
    // 9 frames before the second call and 22 after it make about 0.52 s since the first. A
    // leftover first sequence would have set this size back to 0 by now.
    EXPECT_GT(Size(0), 1.0f);
    Until(0.75f);
    EXPECT_EQ(Size(2), 0.0f);
}

// --- Small animation components --------------------------------------------------------------------

TEST_F(ViewComponents, TheDashedLineScrollsTwiceASecondOnRealTime) {
    GameObject* go = GameObject::Create("Dashes");
    auto* line = go->AddComponent<LineRenderer>();
    auto* anim = GameObject::Create("Animator")->AddComponent<AnimateTextureOffset>();
    anim->line = Handle<LineRenderer>(line);
    anim->speed = 2.0f;
    // No game time passes, so any scrolling must come from unscaled time.
    Time::SetTimeScale(0.0f);
    Frames(15);  // a quarter of a second
    const float t = Time::unscaledTime();
    // fmod keeps the sign of its first argument, so the remainder lies between -1 and 0 and the
    // offset between -2 and 0. At t = 0.25 that is -0.5 * 2 = -1.
    EXPECT_NEAR(line->textureOffset(), std::fmod(-2.0f * t, 1.0f) * 2.0f, 1e-4f);
    EXPECT_LE(line->textureOffset(), 0.0f);
    EXPECT_GE(line->textureOffset(), -2.0f);

    // The animator sits on another object and keeps running, but it must leave a hidden line
    // alone.
    go->SetActive(false);
    const float frozen = line->textureOffset();
    // The pattern repeats every 0.5 s, or 30 frames. Seven frames are no whole repeat, so
    // scrolling that went on would show.
    Frames(7);
    EXPECT_EQ(line->textureOffset(), frozen);
}

TEST_F(ViewComponents, ARotatingObjectTurnsAboutTheUpAxisInGameTime) {
    GameObject* go = GameObject::Create("Spinner");
    go->AddComponent<RotateObject>();
    // One second of game time, which turns the object by 15 degrees.
    Frames(60);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 15.0f, 0.05f);
    EXPECT_NEAR(go->transform()->eulerAngles().x, 0.0f, 0.05f);
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 15.0f, 0.05f);
}

TEST_F(ViewComponents, AKeptObjectSurvivesASceneLoad) {
    // An empty scene, so whatever is alive after the load was carried over from the old one.
    SceneManager::RegisterScene("ViewComponentsNext", [](Scene&) {});
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<DontDestroyOnLoadObject>();
    Handle<GameObject> keptHandle(kept);
    Handle<GameObject> gone(GameObject::Create("Gone"));
    // The load follows with no frame in between, so the object must be marked as kept as soon as
    // it has the component.
    SceneManager::LoadSceneNow("ViewComponentsNext", LoadSceneMode::Single);
    Frames(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(gone);
}

TEST_F(ViewComponents, APolygonColliderGetsAMeshOfItsOutline) {
    GameObject* go = GameObject::Create("Shape");
    auto* collider = go->AddComponent<PolygonCollider2D>();
    collider->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}});
    // The generator is given neither a filter nor a renderer, so it has to add both itself.
    go->AddComponent<PolygonColliderMeshGenerator>();
    GameObject* plain = GameObject::Create("Plain");
    // This object has no collider and so no outline, and it must not receive a renderer either.
    plain->AddComponent<PolygonColliderMeshGenerator>();
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("Path 0 count 5"));
    EXPECT_TRUE(log.Contains("Points count: 5"));
    auto* filter = go->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(go->GetComponent<MeshRenderer>(), nullptr);
    const auto& mesh = filter->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 5);
    // An outline of n points splits into n - 2 triangles: 5 points give 3 triangles with 3 indices
    // each.
    EXPECT_EQ(mesh->triangles().size(), 9u);
    for (const Vector3& v : mesh->vertices()) EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(plain->GetComponent<MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace vz::game::testing
