/*
 * Shows how many players fall into each spending bin and where one spend lies among them. Create
 * lays out the widget without bars; the first RefreshHistogramWithData builds them through
 * BuildHistogram, and later calls only recolour and resize them. The same refresh asks
 * MarkerPosition for a fraction of the chart, which SetVerticalLinePosition turns into marker
 * units. The warning methods hide the marker and flatten the bars, and the next accepted refresh
 * brings the chart back.
 */
#include "progress/HistogramContainer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "progress/HistogramBar.h"
#include "progress/HistogramInfo.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

// Finds the first bin holding the value and interpolates inside its tenth of the chart. For 9,150
// in a sixth bin (index 5) from 9,000 to 9,600 this gives 0.5 + 150 / 600 * 0.1 = 0.525. Values
// below or above the whole range are pinned to 0 or 1.
std::optional<float> HistogramContainer::MarkerPosition(const std::vector<StatsItem>& items, float lineValue) {
    float lowest = 100000000.0f;
    float highest = 0.0f;
    for (const StatsItem& item : items) {
        lowest = std::min(lowest, item.lowRange);
        highest = std::max(highest, item.highRange);
    }
    if (lineValue < lowest) return 0.0f;
    if (lineValue > highest) return 1.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        const StatsItem& bin = items[i];
        // Both ends count as inside, so a value on a shared edge goes to the earlier bin: its end
        // and the next bin's start are the same position.
        if (bin.lowRange > lineValue || bin.highRange < lineValue) continue;
        const float start = static_cast<float>(i) * 0.1f;
        // An empty bin would divide by zero: its start is the only place it has.
        if (bin.highRange == bin.lowRange) return start;
        return start + (lineValue - bin.lowRange) / (bin.highRange - bin.lowRange) * 0.1f;
    }
    return std::nullopt;
}

void HistogramContainer::RefreshHistogramWithData(const StatsContainer& stats, float lineValue, int32_t baseValue) {
    // The bin count of the first data fixes the number of bars; later data reuses them and adds
    // none.
    if (!_bars) {
        _bars.emplace();
        BuildHistogram(static_cast<int>(stats.items.size()));
    }
    if (ui::Text* label = offline.get()) label->gameObject()->SetActive(false);

    int32_t largestCount = 0;
    for (const StatsItem& item : stats.items) largestCount = std::max(largestCount, item.count);
    // Checked before anything is drawn, so rejected data cannot leave a half-updated chart.
    if (static_cast<int>(_bars->size()) < kBinCount || static_cast<int>(stats.items.size()) < kBinCount) {
        Log::Error("item count wrong when updating histograms!");
        return;
    }

    if (std::optional<float> position = MarkerPosition(stats.items, lineValue)) SetVerticalLinePosition(*position);

    // Every bar starts from the normal colour, so none keeps the colour of an earlier level.
    for (const Handle<HistogramBar>& bar : *_bars)
        if (HistogramBar* b = bar.get()) b->SetColor(barColorNormal);
    // Extra bins or extra bars beyond the shorter list are passed over.
    const size_t drawn = std::min(stats.items.size(), _bars->size());
    for (size_t i = 0; i < drawn; ++i) {
        HistogramBar* bar = (*_bars)[i].get();
        if (!bar) continue;
        // The colour further down depends on the bin's start alone and the comparison is strict:
        // with a budget of 9,000, a bin from 9,000 to 9,600 keeps the normal colour and one
        // starting at 9,600 gets the other.
        const StatsItem& bin = stats.items[i];
        // Heights are relative to the fullest bin, not to the total. With a largest count of 61
        // and a maximum height of 84, a count of 30 gives 41.3, drawn as 41. When every bin is
        // empty the share is 0, which avoids dividing by zero.
        const float share = largestCount > 0 ? static_cast<float>(bin.count) / static_cast<float>(largestCount) : 0.0f;
        bar->SetHeight(std::max(0, Mathf::RoundToInt(share * maxBarHeight)));
        // Such a bin lies wholly above the level's budget.
        if (baseValue > 0 && bin.lowRange > static_cast<float>(baseValue)) bar->SetColor(barColorOver);
    }
}

// Adds count bars to those already held, left to right. A second call would add a second set at
// the same positions, so the refresh calls it only when no list exists yet.
void HistogramContainer::BuildHistogram(int count) {
    if (!_bars) _bars.emplace();
    ui::RectTransform* parent = container.get();
    for (int i = 0; i < count; ++i) {
        GameObject* go = barPrefab.Instantiate(parent ? parent->transform() : nullptr);
        // Without an object from the template there is nothing to lay out; the bars made so far
        // stay in the list and the marker is not moved.
        if (!go) return;
        go->SetActive(true);
        auto* bar = go->GetComponent<HistogramBar>();
        ui::RectTransform* rt = ui::RectTransform::Of(go);
        if (!bar || !rt) {
            Log::Error("Histogram bar template lacks its bar");
            // The faulty object is hidden and not listed, so the list ends up shorter than count
            // and the refresh's size check can notice it.
            go->SetActive(false);
            continue;
        }
        const float templateHeight = rt->sizeDelta().y;
        rt->SetAnchoredPosition({barWidth * static_cast<float>(i), 0.0f});
        bar->SetHeight(0);
        bar->SetToolTipText("");
        // SetHeight leaves the width alone, so the width is set here, together with the height the
        // template had before SetHeight(0).
        rt->SetSizeDelta({barWidth, templateHeight});
        _bars->push_back(bar);
    }
    // The marker's branch below the bar area goes in front of the bars.
    if (ui::RectTransform* line = verticalLine.get()) {
        // Climbs from the marker to the ancestor directly under the container, because sibling
        // order only counts among children of one parent. In the widget from Create that is
        // "Marker Track", which exists before the bars and would otherwise be drawn behind them.
        // Without a container the marker itself is moved.
        Transform* branch = line->transform();
        while (branch->parent() && parent && branch->parent() != parent->transform()) branch = branch->parent();
        branch->SetSiblingIndex(kMarkerSiblingIndex);
    }
}

void HistogramContainer::SetVerticalLinePosition(float delta) {
    ui::RectTransform* line = verticalLine.get();
    if (!line) return;
    line->gameObject()->SetActive(true);
    // The position is in the units of the marker's parent, not of the bar area: 0.25 becomes 25.
    // The height position is kept.
    line->SetAnchoredPosition({static_cast<float>(Mathf::RoundToInt(delta * 100.0f)), line->anchoredPosition().y});
}

void HistogramContainer::ZeroAllBars() {
    // Before the first refresh there are no bars, and a warning may well be shown first.
    if (!_bars) return;
    for (const Handle<HistogramBar>& bar : *_bars)
        if (HistogramBar* b = bar.get()) b->SetHeight(0);
}

void HistogramContainer::ShowOfflineWarning() {
    ui::Text* label = offline.get();
    if (label) label->gameObject()->SetActive(true);
    // The marker and bars are cleared even when there is no label to show.
    if (ui::RectTransform* line = verticalLine.get()) line->gameObject()->SetActive(false);
    ZeroAllBars();
    if (label) label->SetText(ScriptLocalization::OnlineStatsNotAvailable());
}

void HistogramContainer::ShowTutorialDisabledWarning() {
    // Runs first because it writes its own text into the label; the tutorial text has to replace
    // it afterwards.
    ShowOfflineWarning();
    if (ui::Text* label = offline.get()) label->SetText(ScriptLocalization::OnlineStatsTutorial());
}

HistogramContainer* HistogramContainer::Create(ui::RectTransform* parent) {
    // The template must be registered before a bar is instantiated by the name stored in
    // barPrefab.
    HistogramBar::EnsureTemplate();
    ui::Image* frame = ui::DefaultControls::CreatePanel(parent, "Histogram");
    frame->SetColor(Color(0.12f, 0.14f, 0.18f, 0.95f));
    ui::RectTransform* root = frame->rectTransform();
    root->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {224.0f, 140.0f});
    auto* widget = frame->gameObject()->AddComponent<HistogramContainer>();
    widget->barPrefab = Prefab{HistogramBar::kTemplateName};

    // Ten bars of 18.181818 make about 181.8 units; from the left margin of 21 they end near
    // 202.8, inside the frame's 224.
    const float areaWidth = widget->barWidth * static_cast<float>(kBinCount);
    ui::RectTransform* bars = ui::RectTransform::Create("Bars", root);
    bars->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {21.0f, 22.0f}, {areaWidth, widget->maxBarHeight});
    widget->container = bars;
    ui::Image* baseLine = ui::DefaultControls::CreateImage(root, "Base Line");
    baseLine->SetColor(Color(0.75f, 0.78f, 0.84f, 1.0f));
    baseLine->SetRaycastTarget(false);
    baseLine->rectTransform()->Place({0.0f, 0.0f}, {0.0f, 1.0f}, {21.0f, 22.0f}, {areaWidth, 1.0f});

    // The marker's parent is 100 units wide, stretched over the bars, so 0..100 spans every bin.
    ui::RectTransform* track = ui::RectTransform::Create("Marker Track", bars);
    track->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, widget->maxBarHeight + 10.0f});
    // Stretches 100 units to about 181.8, a factor of 1.818, so marker position 50 falls in the
    // middle of the bars. The marker is stretched too: its width of 1.2 appears as about 2.2.
    track->transform()->SetLocalScale({areaWidth / 100.0f, 1.0f, 1.0f});
    ui::Image* line = ui::DefaultControls::CreateImage(track, "Marker");
    line->SetColor(Color(1.0f, 0.86f, 0.2f, 1.0f));
    line->SetRaycastTarget(false);
    line->rectTransform()->Place({0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {1.2f, widget->maxBarHeight + 10.0f});
    // Stays hidden until SetVerticalLinePosition has a position for it.
    line->gameObject()->SetActive(false);
    widget->verticalLine = line->rectTransform();

    ui::Text* label = ui::DefaultControls::CreateText(root, "", "Offline");
    label->SetFontSize(14);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor(Color(0.85f, 0.87f, 0.9f, 1.0f));
    label->rectTransform()->Stretch(12.0f, 12.0f, 12.0f, 12.0f);
    label->gameObject()->SetActive(false);
    widget->offline = label;

    ui::Image* icon = ui::DefaultControls::CreateImage(root, "Info");
    icon->SetColor(Color(0.36f, 0.62f, 0.86f, 1.0f));
    icon->rectTransform()->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-4.0f, -4.0f}, {16.0f, 16.0f});
    ui::Text* mark = ui::DefaultControls::CreateText(icon->rectTransform(), "i", "Mark");
    mark->SetFontSize(12);
    mark->SetAlignment(ui::TextAnchor::MiddleCenter);
    mark->SetRaycastTarget(false);
    mark->rectTransform()->Stretch();
    ui::Image* bubble = ui::DefaultControls::CreatePanel(icon->rectTransform(), "Bubble");
    bubble->SetColor(Color(0.08f, 0.09f, 0.11f, 0.95f));
    bubble->SetRaycastTarget(false);
    bubble->rectTransform()->Place({1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 4.0f}, {200.0f, 40.0f});
    ui::Text* explanation =
        ui::DefaultControls::CreateText(bubble->rectTransform(), "What other players spent on this level", "Text");
    explanation->SetFontSize(12);
    explanation->SetRaycastTarget(false);
    explanation->rectTransform()->Stretch(6.0f, 4.0f, 6.0f, 4.0f);
    bubble->gameObject()->SetActive(false);
    // HistogramInfo only switches the object it is given, so the bubble is handed over here.
    icon->gameObject()->AddComponent<HistogramInfo>()->bubble = bubble->gameObject();
    return widget;
}

}  // namespace vz::game
