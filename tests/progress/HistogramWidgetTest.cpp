/*
 * Checks the histogram chart by feeding it bins, a spend and a budget through
 * RefreshHistogramWithData and reading back what the scene objects show. The fixture registers a
 * bar template built on RecordingBar, so each bar of its chart logs the calls it gets and still
 * changes its look. Most expectations read the resulting transforms and colours; the logs serve
 * where a test must show that a bar was not touched at all. Several tests run a table of cases on
 * one widget, so what an earlier case left behind is part of what the next one checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/HistogramBar.h"
#include "progress/HistogramContainer.h"
#include "progress/HistogramInfo.h"
#include "ui/widgets/WidgetFixture.h"

namespace vz::game {
namespace {

// Records what the chart asks of each bar, then lets the real bar do it.
class RecordingBar : public HistogramBar {
public:
    void SetColor(Color color) override {
        colors.push_back(color);
        HistogramBar::SetColor(color);
    }
    void SetHeight(int height) override {
        heights.push_back(height);
        HistogramBar::SetHeight(height);
    }
    // Both logs hold the arguments as passed, in call order, and grow until ForgetCalls empties
    // them.
    std::vector<Color> colors;
    std::vector<int> heights;
};

constexpr const char* kRecordingBar = "RecordingHistogramBar";

// Ten bins of 100 from 1000 to 2000 unless a test changes them.
StatsContainer Bins(std::vector<int> counts = std::vector<int>(10, 10)) {
    StatsContainer stats;
    stats.levelName = "Easy_001";
    stats.statsType = StatsType::BudgetNoBreak;
    // Bin i runs from 1000 + 100i to 1100 + 100i, so bin 5 is 1500 to 1600. The number of counts
    // sets the number of bins, which is how a test gets a chart with only nine.
    for (size_t i = 0; i < counts.size(); ++i)
        stats.items.push_back({1000.0f + 100.0f * static_cast<float>(i), 1100.0f + 100.0f * static_cast<float>(i), counts[i]});
    return stats;
}

class HistogramTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The registry is reached through static calls and can already hold the name from an
        // earlier test, so the template is registered only once.
        if (!TemplateRegistry::Has(kRecordingBar))
            TemplateRegistry::Register(kRecordingBar, [](Transform* parent) {
                GameObject* go = HistogramBar::BuildLook(parent);
                go->AddComponent<RecordingBar>();
                return go;
            });
        widget = HistogramContainer::Create(root);
        // Must be set before the first refresh, because that is when the bars are built; Bar
        // relies on them being RecordingBars.
        widget->barPrefab = Prefab{kRecordingBar};
    }
    // Needs an earlier refresh, since _bars is an empty optional until then. The unchecked cast
    // holds only for bars built from kRecordingBar.
    RecordingBar* Bar(size_t i) const { return static_cast<RecordingBar*>((*widget->_bars).at(i).get()); }
    // Clears the logs only; the bars keep their size and colour. A later check for empty logs then
    // covers just the calls made after this point.
    void ForgetCalls() const {
        for (size_t i = 0; i < widget->_bars->size(); ++i) {
            Bar(i)->colors.clear();
            Bar(i)->heights.clear();
        }
    }
    bool MarkerShown() const { return widget->verticalLine->gameObject()->activeSelf(); }
    float Marker() const { return widget->verticalLine->anchoredPosition().x; }
    // Reads the drawn size rather than the recorded calls, so it also covers what the real
    // SetHeight does with the value.
    std::vector<int> Heights() const {
        std::vector<int> out;
        for (size_t i = 0; i < widget->_bars->size(); ++i)
            out.push_back(static_cast<int>(ui::RectTransform::Of(Bar(i)->gameObject())->sizeDelta().y));
        return out;
    }
    // Which bars are drawn in the over-budget colour.
    std::string Over() const {
        // Gives one character per bar from left to right, so a case can state the whole chart as a
        // string such as ".........X".
        std::string out;
        for (size_t i = 0; i < widget->_bars->size(); ++i)
            out += Bar(i)->GetComponent<ui::Image>()->color() == widget->barColorOver ? 'X' : '.';
        return out;
    }

    HistogramContainer* widget = nullptr;
};

TEST_F(HistogramTest, TheFirstRefreshBuildsOneBarPerBinSideBySide) {
    EXPECT_FALSE(widget->_bars.has_value());
    widget->RefreshHistogramWithData(Bins(), 1500.0f, 0);
    ASSERT_EQ(widget->_bars->size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        ui::RectTransform* rt = ui::RectTransform::Of(Bar(i)->gameObject());
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, widget->barWidth * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, widget->barWidth);
    }
    // Later refreshes reuse the bars.
    widget->RefreshHistogramWithData(Bins(), 1500.0f, 0);
    EXPECT_EQ(widget->_bars->size(), 10u);
    // Ten bars and one child that is not a bar; bars built a second time would raise the count.
    EXPECT_EQ(widget->container->transform()->childCount(), 11);
}

TEST_F(HistogramTest, TheMarkerFollowsTheSpendOverTheBins) {
    StatsContainer gapped = Bins();
    gapped.items[5] = {1550.0f, 1600.0f, 10};  // a gap from 1500 to 1550
    // Bin 2 now stops at 1250 and bin 4 starts at 1400, so a spend of 1300 falls only in the bin
    // without width. There is no width to interpolate over, and the expected marker is that bin's
    // left edge, 3 * 10 = 30.
    StatsContainer flat = Bins();
    flat.items[2].highRange = 1250.0f;
    flat.items[3] = {1300.0f, 1300.0f, 10};  // a bin with no width after a gap
    struct Case {
        const char* name;
        // A temporary Bins() bound here by the braced initializer lives as long as the cases
        // array, so the reference stays valid in the loop.
        const StatsContainer& stats;
        float spend;
        float marker;  // -1: where the previous case left it
    };
    // Each bin takes 10 units of the chart. A spend of 1250 is two full bins and half of the
    // third, 20 + 5 = 25; 1125 gives 12.5, which rounds to the even 12. Spends outside the bins
    // are held at 0 or 100.
    const Case cases[] = {
        {"below the first bin", Bins(), 400.0f, 0.0f},
        {"above the last bin", Bins(), 2600.0f, 100.0f},
        {"at the last bin's end", Bins(), 2000.0f, 100.0f},
        {"at the first bin's start", Bins(), 1000.0f, 0.0f},
        {"inside a bin", Bins(), 1250.0f, 25.0f},
        {"on an edge between bins", Bins(), 1300.0f, 30.0f},
        {"a rounded position, half to even", Bins(), 1125.0f, 12.0f},
        {"in a gap between bins", gapped, 1520.0f, -1.0f},
        {"on a bin without width", flat, 1300.0f, 30.0f},
    };
    // The cases share one widget and their order matters: the gap case expects the 12 left by the
    // case before it.
    float previous = 0.0f;
    for (const Case& c : cases) {
        widget->RefreshHistogramWithData(c.stats, c.spend, 0);
        EXPECT_TRUE(MarkerShown()) << c.name;
        EXPECT_FLOAT_EQ(Marker(), c.marker < 0 ? previous : c.marker) << c.name;
        previous = Marker();
    }
}

TEST_F(HistogramTest, BarHeightsAreSharesOfTheFullestBinRoundedHalfToEven) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> heights;
    };
    // The fullest bin is 84 high and the others scale with it. With only zero counts there is no
    // fullest bin to divide by and the bars stay flat; a count of -5 gives height 0, not a
    // negative one.
    const Case cases[] = {
        // 84 / 168 = 0.5 per player: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
        {{1, 3, 5, 7, 168, 0, 84, 42, 2, 4}, {0, 2, 2, 4, 84, 0, 42, 21, 1, 2}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{-5, 10, 0, 0, 0, 0, 0, 0, 0, 10}, {0, 84, 0, 0, 0, 0, 0, 0, 0, 84}},
    };
    for (const Case& c : cases) {
        widget->RefreshHistogramWithData(Bins(c.counts), 1500.0f, 0);
        EXPECT_EQ(Heights(), c.heights);
    }
}

TEST_F(HistogramTest, BinsStartingAboveTheBudgetAreColouredAndEveryRefreshStartsFromNormal) {
    struct Case {
        int budget;
        const char* over;
    };
    const Case cases[] = {
        {1500, "......XXXX"},  // the bin that starts at exactly 1500 is not above it
        {0, ".........."},     // unlimited
        {1850, ".........X"},
        {999, "XXXXXXXXXX"},
        {-10, ".........."},
    };
    // The order shows the reset: after 999 has coloured all ten bars, -10 must bring them back to
    // normal. For 1850 only the bin starting at 1900 is above the budget.
    for (const Case& c : cases) {
        widget->RefreshHistogramWithData(Bins(), 1200.0f, c.budget);
        EXPECT_EQ(Over(), c.over) << c.budget;
    }
}

TEST_F(HistogramTest, FewerThanTenBinsLogAndChangeNothing) {
    widget->RefreshHistogramWithData(Bins(), 1250.0f, 1500);
    ForgetCalls();
    // Switched on by hand to show that even a refused refresh hides the warning text.
    widget->offline->gameObject()->SetActive(true);
    const std::vector<int> heights = Heights();
    LogCapture log;
    // Spend, budget and counts all differ from the first refresh, so drawing any of them would
    // move the marker from 25 or change a bar.
    widget->RefreshHistogramWithData(Bins(std::vector<int>(9, 50)), 1950.0f, 1000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "item count wrong when updating histograms!"));
    EXPECT_FALSE(widget->offline->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Marker(), 25.0f);
    EXPECT_EQ(Heights(), heights);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(Bar(i)->heights.empty()) << i;
        EXPECT_TRUE(Bar(i)->colors.empty()) << i;
    }

    // A chart whose first data has nine bins builds nine bars and never draws.
    HistogramContainer* fresh = HistogramContainer::Create(root);
    fresh->RefreshHistogramWithData(Bins(std::vector<int>(9, 50)), 1200.0f, 0);
    // Now the data has ten bins but the chart still has nine bars. The existing bars are kept
    // without adding one, and the marker stays hidden.
    fresh->RefreshHistogramWithData(Bins(), 1200.0f, 0);
    EXPECT_EQ(fresh->_bars->size(), 9u);
    EXPECT_FALSE(fresh->verticalLine->gameObject()->activeSelf());
}

TEST_F(HistogramTest, OfflineAndTutorialWarningsReplaceTheChart) {
    terms = {{"OnlineStatsNotAvailable", "Stats offline"}, {"OnlineStatsTutorial", "No stats for tutorials"}};
    // Before any data there are no bars to zero.
    widget->ShowOfflineWarning();
    EXPECT_FALSE(widget->_bars.has_value());
    EXPECT_EQ(widget->offline->text(), "Stats offline");

    widget->RefreshHistogramWithData(Bins({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1250.0f, 0);
    EXPECT_FALSE(widget->offline->gameObject()->activeSelf());
    for (bool tutorial : {false, true}) {
        // Drawn again in each pass, so the bars have a height and the marker is visible before the
        // warning takes them away.
        widget->RefreshHistogramWithData(Bins({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1250.0f, 0);
        tutorial ? widget->ShowTutorialDisabledWarning() : widget->ShowOfflineWarning();
        EXPECT_TRUE(widget->offline->gameObject()->activeSelf());
        EXPECT_EQ(widget->offline->text(), tutorial ? "No stats for tutorials" : "Stats offline");
        EXPECT_FALSE(MarkerShown());
        EXPECT_EQ(Heights(), std::vector<int>(10, 0));
    }
}

TEST_F(HistogramTest, HoverShowsABarsTooltipInFrontAndTheInfoBubble) {
    widget->RefreshHistogramWithData(Bins(), 1250.0f, 0);
    RecordingBar* bar = Bar(2);
    GameObject* tip = bar->toolTip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->activeSelf());
    bar->MouseEnter();
    EXPECT_TRUE(tip->activeSelf());
    // Being the last sibling draws the bar over its neighbours, so they cannot cover its tooltip.
    EXPECT_EQ(bar->transform()->GetSiblingIndex(), widget->container->transform()->childCount() - 1);
    bar->MouseExit();
    EXPECT_FALSE(tip->activeSelf());
    bar->SetToolTipEnabled(false);
    bar->MouseEnter();
    EXPECT_FALSE(tip->activeSelf());

    auto* info = widget->GetComponentInChildren<HistogramInfo>(true);
    ASSERT_NE(info, nullptr);
    info->Enter();
    EXPECT_TRUE(info->bubble->activeSelf());
    info->Exit();
    EXPECT_FALSE(info->bubble->activeSelf());
}

}  // namespace
}  // namespace vz::game
