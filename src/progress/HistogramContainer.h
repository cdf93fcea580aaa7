#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progress/StatsContainer.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

class HistogramBar;

// The budget histogram of the level-complete panel: one bar per bin, as high as the bin's share of
// the fullest bin, a marker line at the player's own spend, the bins that start above the level's
// budget in the "over" colour, and an offline label shown instead when there is nothing to show.
// The chart is laid out for ten bins: the marker runs from 0 (the first bin's start) to 100 (the
// last bin's end) in the units of its parent, a tenth per bin.
class HistogramContainer : public Component {
public:
    static constexpr int kBinCount = 10;
    // The sibling place that puts the marker in front of the bars.
    static constexpr int kMarkerSiblingIndex = 24;

    Prefab barPrefab;
    Handle<ui::RectTransform> container;
    Handle<ui::RectTransform> verticalLine;
    Handle<ui::Text> offline;
    Color barColorNormal = Color(0.36f, 0.62f, 0.86f, 1.0f);
    Color barColorOver = Color(0.91f, 0.36f, 0.26f, 1.0f);
    // None until the first refresh builds the bars; they are kept and reused from then on.
    std::optional<std::vector<Handle<HistogramBar>>> _bars;
    float maxBarHeight = 84.0f;
    float barWidth = 18.181818f;

    // Draws the histogram. lineValue is the player's spend, baseValue the level's budget (0 for
    // unlimited: no bar is coloured). The first call builds one bar per bin. Fewer than ten bins or
    // bars log an error and leave bars, colours and marker as they were (the offline label hidden).
    // A spend in a gap between bins leaves the marker where it was.
    void RefreshHistogramWithData(const StatsContainer& stats, float lineValue, int32_t baseValue);
    void BuildHistogram(int count);
    // Shows the marker at delta (0..1 over the bins) times 100, rounded half to even.
    void SetVerticalLinePosition(float delta);
    void ZeroAllBars();
    // The offline label with "OnlineStatsNotAvailable" in place of the chart.
    void ShowOfflineWarning();
    // The same with "OnlineStatsTutorial".
    void ShowTutorialDisabledWarning();

    // The marker position (0..1) of a spend, or none when it falls in a gap between bins.
    static std::optional<float> MarkerPosition(const std::vector<StatsItem>& items, float lineValue);

    // A complete widget under parent: frame, bar area, marker, offline label and info icon with its
    // bubble, the bar template "HistogramBar" as barPrefab.
    static HistogramContainer* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
