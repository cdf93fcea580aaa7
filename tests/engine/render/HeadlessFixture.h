#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/MainLoop.h"

namespace vz::testing {

// A fresh engine and a small off-screen render system per test; skips when this machine has no GL.
class HeadlessRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        MainLoop::ResetEngine();
        RenderSettings::Reset();
        system_ = std::make_unique<RenderSystem>(RenderConfig{RenderMode::Headless, kWidth, kHeight, "test"});
        if (!system_->hasPixels()) GTEST_SKIP() << "no off-screen OpenGL here";
    }
    void TearDown() override {
        MainLoop::ResetEngine();
        system_.reset();
        RenderSettings::Reset();
    }

    // One frame, then the frame's pixel at (x, y) from the bottom-left.
    Color32 FramePixel(int x, int y) {
        MainLoop::Instance().Frame(1.0 / 60.0);
        return Pixel(x, y);
    }
    Color32 Pixel(int x, int y) const {
        auto px = system_->ReadScreenPixels();
        return px[static_cast<size_t>(y) * system_->width() + x];
    }

    std::unique_ptr<RenderSystem> system_;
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
