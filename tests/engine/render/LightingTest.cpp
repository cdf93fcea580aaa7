#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

class Lighting : public HeadlessRenderTest {
protected:
    Light* MakeLight(Vector3 euler, Color c, float intensity) {
        GameObject* go = GameObject::Create("Light");
        go->transform()->SetLocalEulerAngles(euler);
        auto* l = go->AddComponent<Light>();
        l->SetColor(c);
        l->SetIntensity(intensity);
        return l;
    }
};

TEST_F(Lighting, LitShadersAddLightsToTheAmbient) {
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    MeshObject(QuadMesh(), ColorMaterial(Color(1, 0.5f, 1), "Lit/VertexColor"), {0, 0, 0});
    // Without lights a lit shader shows its plain colour.
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 128, 255, 255}));
    // Straight onto the face: ambient + intensity.
    Light* front = MakeLight({0, 0, 0}, Color::white(), 0.5f);
    EXPECT_TRUE(Near(FramePixel(32, 32), {179, 89, 179, 255}));
    // At 60 degrees half as much arrives.
    front->transform()->SetLocalEulerAngles({60, 0, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {115, 57, 115, 255}));
    // A second light adds; its colour tints.
    MakeLight({0, 0, 0}, Color(0, 1, 0), 0.4f);
    EXPECT_TRUE(Near(FramePixel(32, 32), {115, 108, 115, 255}));
    // A third is beyond the two lit shaders use.
    MakeLight({0, 0, 0}, Color::white(), 1.0f);
    EXPECT_TRUE(Near(FramePixel(32, 32), {115, 108, 115, 255}));
    // From behind nothing arrives but the ambient.
    front->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {51, 76, 51, 255}));
}

TEST_F(Lighting, ScreenSpaceShadowFallsAwayFromTheLightOntoWhatIsBehind) {
    MeshObject(QuadMesh(4.0f), ColorMaterial(Color::white()), {0, 0, 1});
    MeshObject(QuadMesh(0.5f), ColorMaterial(Color::white()), {0, 0, 0});
    Light* sun = MakeLight({0, 0, 0}, Color::white(), 1.0f);
    // Travelling toward +x, -y and +z: the shadow lands below and to the right of the square.
    sun->transform()->SetRotation(Quaternion::Euler(35, 35, 0));
    sun->SetShadows(true);
    const Vector3 shadowed = {0.45f, -0.45f, 1};
    Vector3 s = camera_->WorldToScreenPoint(shadowed);
    const int sx = static_cast<int>(s.x), sy = static_cast<int>(s.y);
    EXPECT_TRUE(Near(FramePixel(sx, sy), {255, 255, 255, 255}));  // effects off

    RenderSettings::shadows().enabled = true;
    RenderSettings::shadows().filter = ShadowFilter::Hard;
    RenderSettings::shadows().strength = 0.5f;
    EXPECT_TRUE(Near(FramePixel(sx, sy), {128, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(Pixel(5, kSize - 5), {255, 255, 255, 255}));  // on the lit side
    EXPECT_TRUE(Near(Pixel(32, 32), {255, 255, 255, 255}));        // the caster itself

    // Soft shadows are lighter than hard ones; a light without shadows casts none.
    RenderSettings::shadows().filter = ShadowFilter::Soft;
    Color32 soft = FramePixel(sx, sy);
    EXPECT_GT(soft.r, 128);
    EXPECT_LT(soft.r, 250);
    sun->SetShadows(false);
    EXPECT_TRUE(Near(FramePixel(sx, sy), {255, 255, 255, 255}));
}

TEST_F(Lighting, AmbientOcclusionDarkensOnlyNextToNearerGeometry) {
    MeshObject(QuadMesh(4.0f), ColorMaterial(Color::white()), {0, 0, 1});
    MeshObject(QuadMesh(0.5f), ColorMaterial(Color::white()), {0, 0, 0});
    RenderSettings::ambientOcclusion().enabled = true;
    RenderSettings::ambientOcclusion().intensity = 1.0f;
    RenderSettings::ambientOcclusion().radius = 60.0f;  // about 5 pixels in a 64-pixel frame
    Frame();
    EXPECT_LT(Pixel(42, 32).r, 235);                        // just right of the square's edge
    EXPECT_TRUE(Near(Pixel(5, 5), {255, 255, 255, 255}));   // open backdrop
    EXPECT_TRUE(Near(Pixel(32, 32), {255, 255, 255, 255})); // the nearer square is not occluded
}

}  // namespace
}  // namespace vz
