/*
 * Gives widget tests one canvas, one shared tooltip and a term source that looks words up in a
 * plain map, all set up again for each test on a fresh engine. The lookup reads the map at call
 * time, so a test may fill it after the set-up.
 */
#pragma once

#include <map>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiScreen.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game::testing {

// A clean engine with a 1280x720 canvas at scale 1, its shared tooltip (auto-hide after 2 s) and
// the term list reading the texts of `terms`.
class WidgetTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::UiScreen::Reset();
        ui::UiFontMetrics::SetCurrent(nullptr);
        canvas = ui::Canvas::Create("Canvas");
        root = canvas->rectTransform();
        tooltips = TooltipComponent::CreateFor(root, 2.0f);
        ScriptLocalization::SetTermSource([this](std::string_view term) -> std::optional<std::string> {
            auto it = terms.find(std::string(term));
            if (it == terms.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        // The source set above captures this fixture and reads its map, so it is dropped before
        // the engine goes down and the fixture dies.
        ScriptLocalization::SetTermSource({});
        EngineTest::TearDown();
        ui::UiScreen::Reset();
    }
    bool TipShowing() const { return tooltips->tooltip->activeSelf(); }

    ui::Canvas* canvas = nullptr;
    ui::RectTransform* root = nullptr;
    TooltipComponent* tooltips = nullptr;
    std::map<std::string, std::string> terms;
};

}  // namespace vz::game::testing
