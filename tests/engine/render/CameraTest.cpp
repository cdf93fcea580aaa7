#include <gtest/gtest.h>

#include <cmath>

#include "HeadlessFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

struct View {
    Vector3 euler;
    bool orthographic;
};

const View kViews[] = {
    {{0, 0, 0}, true},    {{20, -20, 0}, true},  {{45, 30, 10}, true},  {{-30, 60, 0}, true},  {{0, 0, 90}, true},
    {{0, 0, 0}, false},   {{20, -20, 0}, false}, {{45, 30, 10}, false}, {{-30, 60, 0}, false},
};

Camera* MakeCamera(const View& v, Vector3 position) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(position);
    go->transform()->SetLocalEulerAngles(v.euler);
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(v.orthographic);
    cam->SetOrthographicSize(4.0f);
    cam->SetFieldOfView(50.0f);
    return cam;
}

void ExpectNear(Vector3 a, Vector3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CameraMath, KnownPointsOnAnUnturnedCamera) {
    MainLoop::ResetEngine();
    Screen::SetSize(1280, 720);
    GameObject* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();  // at the origin, orthographic size 5
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint({halfWidth, 5, 3}), {1280, 720, 3}, 1e-2f);
    ExpectNear(cam->WorldToScreenPoint({-halfWidth, -5, 3}), {0, 0, 3}, 1e-2f);
    ExpectNear(cam->ScreenToWorldPoint({1280, 0, 7}), {halfWidth, -5, 7}, 1e-3f);
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60.0f);
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    ExpectNear(cam->WorldToScreenPoint({0, top, 10}), {640, 720, 10}, 1e-2f);
    ExpectNear(cam->WorldToViewportPoint({0, -top * 0.5f, 20}), {0.5f, 0.375f, 20}, 1e-4f);
    MainLoop::ResetEngine();
}

TEST(CameraMath, ScreenAndWorldRoundTripAtEveryRotation) {
    MainLoop::ResetEngine();
    Screen::SetSize(1280, 720);
    const Vector3 points[] = {{0, 0, 0}, {2.5f, -1.0f, 3.0f}, {-3.0f, 2.0f, -1.5f}};
    for (const View& v : kViews) {
        SCOPED_TRACE(::testing::Message() << "rotation " << v.euler.x << "," << v.euler.y << "," << v.euler.z
                                          << (v.orthographic ? " ortho" : " perspective"));
        Camera* cam = MakeCamera(v, {0, 0, 0});
        cam->transform()->SetPosition(-cam->transform()->forward() * 15.0f + Vector3{0.5f, 0.25f, 0});
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.z, 0.0f);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 2e-3f);
            // The ray through the point's pixel passes through the point.
            Ray ray = cam->ScreenPointToRay(s);
            Vector3 toP = p - ray.origin;
            float along = Vector3::Dot(toP, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_LT((toP - ray.direction * along).magnitude(), 2e-3f);
        }
        DestroyImmediate(cam->gameObject());
    }
    MainLoop::ResetEngine();
}

TEST(CameraMath, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabledCamera) {
    MainLoop::ResetEngine();
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("a")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    GameObject* taggedGo = GameObject::Create("b");
    taggedGo->SetTag("MainCamera");
    auto* tagged = taggedGo->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    plain->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    MainLoop::ResetEngine();
}

class CameraPixels : public HeadlessRenderTest {};

TEST_F(CameraPixels, APointLandsOnThePixelWorldToScreenGivesAtEveryRotation) {
    DestroyImmediate(camera_->gameObject());
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -1.0f, 2.0f}, {-2.0f, 1.0f, -1.0f}};
    for (const View& v : kViews) {
        SCOPED_TRACE(::testing::Message() << "rotation " << v.euler.x << "," << v.euler.y << "," << v.euler.z
                                          << (v.orthographic ? " ortho" : " perspective"));
        Camera* cam = MakeCamera(v, {0, 0, 0});
        cam->SetBackgroundColor(Color::black());
        cam->transform()->SetPosition(-cam->transform()->forward() * 12.0f);
        for (Vector3 p : points) {
            // A small square facing the camera, so every rotation shows it whole.
            GameObject* dot = MeshObject(QuadMesh(0.3f), ColorMaterial(Color::red()), p);
            dot->transform()->SetRotation(cam->transform()->rotation());
            Vector3 s = cam->WorldToScreenPoint(p);
            int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
            ASSERT_TRUE(x >= 1 && x < kSize - 1 && y >= 1 && y < kSize - 1) << x << "," << y;
            EXPECT_TRUE(Near(FramePixel(x, y), {255, 0, 0, 255}));
            // ... and nowhere near the opposite corner of the frame.
            EXPECT_TRUE(Near(Pixel(x < kSize / 2 ? kSize - 2 : 1, y < kSize / 2 ? kSize - 2 : 1), {0, 0, 0, 255}));
            DestroyImmediate(dot);
        }
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraPixels, ViewportRectLimitsDrawingAndShiftsScreenPoints) {
    camera_->SetRect(Rect(0.5f, 0, 0.5f, 1));
    camera_->SetBackgroundColor(Color::blue());
    EXPECT_EQ(camera_->pixelWidth(), 32);
    ExpectNear(camera_->WorldToScreenPoint({0, 0, 0}), {48, 32, 10}, 1e-3f);
    MeshObject(QuadMesh(0.2f), ColorMaterial(Color::red()), {0, 0, 0});
    Frame();
    EXPECT_TRUE(Near(Pixel(48, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(40, 10), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 0, 255}));  // left half: no camera, the frame's black
}

TEST_F(CameraPixels, CamerasDrawByDepthAndADepthClearKeepsTheColour) {
    camera_->SetBackgroundColor(Color::blue());
    camera_->SetDepth(5);
    GameObject* go = GameObject::Create("Under");
    go->transform()->SetPosition({0, 0, -10});
    auto* under = go->AddComponent<Camera>();
    under->SetOrthographicSize(1.0f);
    under->SetBackgroundColor(Color::green());
    under->SetDepth(-1);
    EXPECT_TRUE(Near(FramePixel(5, 5), {0, 0, 255, 255}));  // the later camera cleared over it
    camera_->SetClearFlags(CameraClearFlags::Depth);
    EXPECT_TRUE(Near(FramePixel(5, 5), {0, 255, 0, 255}));
}

TEST_F(CameraPixels, TargetTextureCameraRendersOffScreenAndOnDemand) {
    auto rt = std::make_shared<RenderTexture>(16, 8);
    GameObject* go = GameObject::Create("Preview");
    go->transform()->SetPosition({0, 0, -10});
    auto* preview = go->AddComponent<Camera>();
    preview->SetTargetTexture(rt);
    preview->SetBackgroundColor(Color::green());
    preview->SetOrthographicSize(1.0f);
    MeshObject(QuadMesh(0.5f), ColorMaterial(Color::red()), {0, 0, 0});
    Frame();
    auto px = rt->ReadPixels();
    ASSERT_EQ(px.size(), 16u * 8u);
    EXPECT_TRUE(Near(px[4 * 16 + 8], {255, 0, 0, 255}));
    EXPECT_TRUE(Near(px[0], {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 0, 255}));  // the screen camera's black

    // Disabled, it only draws when asked.
    preview->SetEnabled(false);
    preview->SetBackgroundColor(Color::blue());
    Frame();
    EXPECT_TRUE(Near(rt->ReadPixels()[0], {0, 255, 0, 255}));
    preview->Render();
    EXPECT_TRUE(Near(rt->ReadPixels()[0], {0, 0, 255, 255}));
    auto copy = rt->ToTexture2D();
    EXPECT_EQ(copy->width(), 16);
    EXPECT_TRUE(Near(copy->GetPixel32(8, 4), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace vz
