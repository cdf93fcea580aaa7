#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace vz::ui::testing {

// A clean engine with one 1280x720 screen-space canvas at scale 1 and the fixed font metrics.
class UiTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UiScreen::Reset();
        UiFontMetrics::SetCurrent(nullptr);
        canvas = Canvas::Create("Canvas");
        root = canvas->rectTransform();
    }
    void TearDown() override {
        EngineTest::TearDown();
        UiScreen::Reset();
    }
    EventSystem& events() { return EventSystem::Current(); }
    // A child of parent (default: the canvas) at a fixed place: lower-left corner and size in canvas
    // units from the parent's lower-left corner.
    RectTransform* Box(const char* name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : root);
        rt->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {w, h});
        return rt;
    }

    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};

}  // namespace vz::ui::testing
