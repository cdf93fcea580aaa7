/*
 * Builds a scene with four histograms side by side for checking their look by eye. Build creates
 * the canvas, takes bundled statistics for the first campaign level and adds fixed data, then uses
 * Chart to place each widget under a caption. Together the four cover bundled data, hand-made data
 * and both warnings. Only the registration function is visible outside; it hands Build to the
 * scene manager under a name.
 */
#include "progress/HistogramTestScene.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "progress/HistogramContainer.h"
#include "progress/StatsManager.h"

namespace vz::game {
namespace {

using ui::RectTransform;

// Enlarges a 224 by 140 chart to 358.4 by 224, so the upper row, starting at 110, ends at 334,
// above the captions at 380.
constexpr float kScale = 1.6f;

void Label(RectTransform* parent, const std::string& text, float x, float y, int size) {
    ui::Text* t = ui::DefaultControls::CreateText(parent, text, "Label");
    t->SetFontSize(size);
    t->SetColor(Color(0.9f, 0.92f, 0.95f, 1.0f));
    t->SetHorizontalOverflow(ui::Text::HorizontalWrap::Overflow);
    // Callers give y as a distance down from the top; it is negated because UI coordinates grow
    // upward.
    t->rectTransform()->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {560.0f, static_cast<float>(size) + 8.0f});
}

// A histogram, drawn larger, with its top-left corner at (x, y) below the canvas's top-left corner.
HistogramContainer* Chart(RectTransform* root, const std::string& caption, float x, float y) {
    Label(root, caption, x, y, 17);
    HistogramContainer* chart = HistogramContainer::Create(root);
    RectTransform* rt = RectTransform::Of(chart->gameObject());
    // Replaces the centred placement from HistogramContainer::Create. The 30 units below y leave
    // room for the caption.
    rt->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -(y + 30.0f)}, {224.0f, 140.0f});
    rt->transform()->SetLocalScale({kScale, kScale, 1.0f});
    return chart;
}

// Ten touching bins of 600 from 6,000 to 12,000, with the peak of 61 in the fifth, so expected
// heights and marker can be worked out by hand.
StatsContainer HandMade() {
    StatsContainer stats;
    stats.levelName = "HandMade";
    stats.statsType = StatsType::BudgetNoBreak;
    const int counts[] = {4, 12, 30, 52, 61, 44, 27, 15, 8, 3};
    for (int i = 0; i < 10; ++i)
        stats.items.push_back({6000.0f + 600.0f * static_cast<float>(i), 6600.0f + 600.0f * static_cast<float>(i), counts[i]});
    return stats;
}

void Build(Scene&) {
    ui::Canvas* canvas = ui::Canvas::Create("HistogramTest Canvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    RectTransform* root = canvas->rectTransform();
    ui::Image* bg = ui::DefaultControls::CreatePanel(root, "Background");
    bg->SetColor(Color(0.09f, 0.10f, 0.12f, 1.0f));
    bg->SetRaycastTarget(false);
    Label(root, "Budget histograms: marker at the spend, bins above the budget coloured", 40.0f, 22.0f, 24);

    // The bundled statistics of the first campaign level, as the manager holds them.
    StatsManager* stats = StatsManager::Instance();
    // Statistics already held are used as they are; the cache is read only when there are none.
    if (stats->Stats().empty()) stats->LoadCachedStats();
    LevelManager* catalogue = LevelManager::Instance();
    // Stays null when no campaign level is found, and the caption then shows "?".
    const LevelManager::Level* first = nullptr;
    for (const LevelManager::Level& level : catalogue->GetLevels())
        if (LevelManager::IsCampaignCategory(level.levelCategory)) {
            first = &level;
            break;
        }
    // The bins start at half the level's budget; the spend sits a third of the way into the chart.
    const StatsContainer* held = stats->GetStatsContainerForLevel(first, StatsType::BudgetNoBreak);
    // Recovers the budget from the lowest bin: a start of 5,000 gives 10,000, and the spend below
    // becomes 8,400. Without bins the budget is 0, which the histogram takes as unlimited.
    const int32_t budget = held && !held->items.empty() ? static_cast<int32_t>(held->items.front().lowRange * 2.0f) : 0;
    const float spend = static_cast<float>(budget) * 0.84f;
    HistogramContainer* bundled =
        Chart(root,
              "Bundled: " + (first ? first->levelName : std::string("?")) + ", bridges that held, spend " +
                  std::to_string(static_cast<int32_t>(spend)) + " of " + std::to_string(budget),
              40.0f, 80.0f);
    if (held)
        bundled->RefreshHistogramWithData(*held, spend, budget);
    else
        bundled->ShowOfflineWarning();

    HistogramContainer* handMade = Chart(root, "Hand-made: spend 9,150, budget 9,000", 680.0f, 80.0f);
    // The spend lies a quarter into the sixth bin, so the marker goes to 52 of 100. The four bins
    // from 9,600 upward get the over-budget colour; the one starting at exactly 9,000 does not.
    handMade->RefreshHistogramWithData(HandMade(), 9150.0f, 9000);

    Chart(root, "Offline warning", 40.0f, 380.0f)->ShowOfflineWarning();
    Chart(root, "Tutorial warning", 680.0f, 380.0f)->ShowTutorialDisabledWarning();
}

}  // namespace

void RegisterHistogramTestScene() { SceneManager::RegisterScene("HistogramTest", Build); }

}  // namespace vz::game
