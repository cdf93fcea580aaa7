#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"

namespace vz::testing {

// A unit square on the xy plane, centred on the origin.
inline std::shared_ptr<Mesh> QuadMesh(float size = 1.0f) {
    auto m = std::make_shared<Mesh>();
    float h = size * 0.5f;
    m->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    m->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

inline GameObject* MeshObject(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position) {
    GameObject* go = GameObject::Create("Mesh");
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

inline std::shared_ptr<Material> ColorMaterial(Color c, const char* shader = "Unlit/Color") {
    auto m = std::make_shared<Material>(shader);
    m->SetColor(c);
    return m;
}

// A fresh engine and a small off-screen render system per test; skips when this machine has no GL.
// The camera sits at z = -10 looking along +z and shows world x and y from -1 to 1, so one world
// unit is 32 pixels and the origin is pixel (32, 32).
class HeadlessRenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        MainLoop::ResetEngine();
        RenderSettings::Reset();
        system_ = std::make_unique<RenderSystem>(RenderConfig{RenderMode::Headless, kSize, kSize, "test"});
        if (!system_->hasPixels()) GTEST_SKIP() << "no off-screen OpenGL here";
        GameObject* camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        camera_ = camGo->AddComponent<Camera>();
        camera_->SetOrthographicSize(1.0f);
        camera_->SetBackgroundColor(Color::black());
    }
    void TearDown() override {
        MainLoop::ResetEngine();
        system_.reset();
        RenderSettings::Reset();
    }

    void Frame() { MainLoop::Instance().Frame(1.0 / 60.0); }
    Color32 Pixel(int x, int y) const {
        auto px = system_->ReadScreenPixels();
        return px[static_cast<size_t>(y) * system_->width() + x];
    }
    // One frame, then the pixel at (x, y) from the bottom-left.
    Color32 FramePixel(int x, int y) {
        Frame();
        return Pixel(x, y);
    }

    std::unique_ptr<RenderSystem> system_;
    Camera* camera_ = nullptr;
};

// Channels within tolerance of each other.
inline ::testing::AssertionResult Near(Color32 a, Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    if (d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance && d(a.a, b.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a)
                                         << ") vs (" << int(b.r) << "," << int(b.g) << "," << int(b.b) << ","
                                         << int(b.a) << ")";
}

}  // namespace vz::testing
