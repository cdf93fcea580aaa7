/*
 * Sets up a small scene in which the background and lighting managers can be tested without
 * loading a level. SetUp starts the engine, creates the objects and then hands them to the
 * managers through handles, so a derived fixture has to call it before using a member. Tests can
 * then drive the managers and read the outcome from the sky material, the camera or the lights.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "levels/BackgroundManager.h"
#include "levels/LightingManager.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {

// A colour given as the three bytes it was written with, opaque.
inline Color Rgb(uint32_t rgb) {
    // Red is the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0. Bits above the
    // lowest 24 are ignored.
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

// The tolerance is far below one byte step, about 0.0039, so a colour that is off by a single byte
// value fails.
inline void ExpectColorNear(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The world scene's sky quad, camera and two lights, with both managers wired to them as the
// scene sets them.
class AmbienceTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* quadGo = GameObject::Create("Sky");
        skyMaterial = std::make_shared<Material>("Game/SkyGradient");
        quadGo->AddComponent<MeshRenderer>()->SetSharedMaterial(skyMaterial);
        GameObject* camGo = GameObject::Create("Main Camera");
        cam = camGo->AddComponent<Camera>();
        mainLight = GameObject::Create("Main Light")->AddComponent<Light>();
        fillLight = GameObject::Create("Fill Light")->AddComponent<Light>();

        GameObject* ambience = GameObject::Create("Ambience");
        background = ambience->AddComponent<BackgroundManager>();
        background->quad = Handle<GameObject>(quadGo);
        background->cam = Handle<Camera>(cam);
        lighting = ambience->AddComponent<LightingManager>();
        lighting->mainLight = Handle<Light>(mainLight);
        lighting->fillLight = Handle<Light>(fillLight);
    }

    // Reads the very material given to the quad's renderer, so a change made to a separate copy
    // would not show here.
    Color Top() const { return skyMaterial->GetColor("_TopColor"); }
    Color Bottom() const { return skyMaterial->GetColor("_BottomColor"); }

    std::shared_ptr<Material> skyMaterial;
    Camera* cam = nullptr;
    Light* mainLight = nullptr;
    Light* fillLight = nullptr;
    BackgroundManager* background = nullptr;
    LightingManager* lighting = nullptr;
};

}  // namespace vz::game::testing
