/*
 * Checks the small ranking, leaderboard and voting widgets by setting values on them and reading
 * back texts, colours and order. Most widgets are made with their own Create under the fixture's
 * root, while the last test instantiates them by template name from the registry. The widgets are
 * reused from case to case, so each setter must replace what the previous call showed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/LeaderboardEntryUI.h"
#include "progress/LeaderboardRankingItem.h"
#include "progress/LeaderboradRankingsWorld.h"
#include "progress/PlatformWidgetTemplates.h"
#include "progress/WorkshopVoter.h"
#include "ui/widgets/WidgetFixture.h"

namespace vz::game {
namespace {

using PlatformWidgetsTest = testing::WidgetTest;

TEST_F(PlatformWidgetsTest, RankingAndLeaderboardTexts) {
    LeaderboardRankingItem* item = LeaderboardRankingItem::Create(root);
    LeaderboardEntryUI* row = LeaderboardEntryUI::Create(root);
    // One table drives both widgets; the enum picks which one a case goes to, and value is read as
    // a percentile or a score accordingly.
    struct Case {
        enum { Ranking, Row } widget;
        int rank;
        int value;  // percentile or score
        const char* rankText;
        const char* valueText;
    };
    // Percentiles from 1 to 49 read "Top n%", and from 50 on "Bottom (100 - n)%", so 99 gives
    // "Bottom 1%". For 100 the result is held at 1 instead of 0. Zero and negative percentiles
    // give a dash, as do ranks below 1. In a leaderboard row 0 is a real value, and only -1 shows
    // the dots.
    const Case cases[] = {
        {Case::Ranking, 5, 0, "#5", "-"},
        {Case::Ranking, 0, 1, "-", "Top 1%"},
        {Case::Ranking, -2, 49, "-", "Top 49%"},
        {Case::Ranking, 1, 50, "#1", "Bottom 50%"},
        {Case::Ranking, 12, 99, "#12", "Bottom 1%"},
        {Case::Ranking, 12, 100, "#12", "Bottom 1%"},
        {Case::Ranking, 3, -7, "#3", "-"},
        {Case::Row, -1, -1, "...", "..."},
        {Case::Row, 0, 0, "0", "$0"},
        {Case::Row, 17, 1234567, "17", "$1,234,567"},
        {Case::Row, 2, 999, "2", "$999"},
    };
    for (const Case& c : cases) {
        if (c.widget == Case::Ranking) {
            item->Set("2-13", c.rank, c.value);
            EXPECT_EQ(item->levelPrefix->text(), "2-13");
            EXPECT_EQ(item->rankObject->text(), c.rankText) << c.rank;
            EXPECT_EQ(item->percentile->text(), c.valueText) << c.value;
            // The number is kept as given even where the text is a dash, so -2 comes back as -2.
            EXPECT_EQ(item->GetRank(), c.rank);
        } else {
            row->SetLeaderboardEntry(LeaderboardEntry("Kim", c.rank, c.value, 7, 9));
            EXPECT_EQ(row->name->text(), "Kim");
            EXPECT_EQ(row->rank->text(), c.rankText) << c.rank;
            EXPECT_EQ(row->score->text(), c.valueText) << c.value;
        }
    }
    // The player's own row turns yellow; others keep their colour.
    const Color plain = row->name->color();
    row->SetLeaderboardEntry(LeaderboardEntry("Someone", 3, 10, 0, 0));
    EXPECT_EQ(row->score->color(), plain);
    LeaderboardEntry mine("Me", 4, 20, 0, 0);
    // Has to be set before the entry is handed over, because SetLeaderboardEntry is what colours
    // the row.
    mine.isPlayer = true;
    row->SetLeaderboardEntry(mine);
    EXPECT_TRUE(row->entry.isPlayer);
    EXPECT_NE(row->rank->color(), plain);
    EXPECT_EQ(row->rank->color(), row->score->color());
    // Filling in an entry leaves the background off, even for the player's own row; it takes the
    // separate call below.
    EXPECT_FALSE(row->GetComponent<ui::Image>()->enabled());
    row->EnableRowBackground();
    EXPECT_TRUE(row->GetComponent<ui::Image>()->enabled());
}

TEST_F(PlatformWidgetsTest, AWorldsRankingTilesAreFoundCountedAndSortedByTag) {
    LeaderboradRankingsWorld* world = LeaderboradRankingsWorld::Create(root);
    struct Tile {
        const char* level;
        const char* tag;
        int rank;
    };
    // Tags and ranks are mixed on purpose: the tags are out of order for Reorder, and the ranks 0
    // and -1 stand for tiles without a rank.
    const Tile tiles[] = {{"Easy_002", "b", 4}, {"Easy_001", "a", 0}, {"Hard_001", "b", 10}, {"Easy_003", "a", -1}};
    for (const Tile& t : tiles) {
        LeaderboardRankingItem* item = LeaderboardRankingItem::Create(root);
        item->Set(t.level, t.rank, 0);
        item->SetLevelName(t.level);
        item->gameObject()->SetTag(t.tag);
        item->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
        world->AddTile(item->gameObject());
        // AddTile also moves the tile under the list container, away from the root it was created
        // on.
        EXPECT_EQ(item->transform()->parent(), world->listContainer->transform());
    }
    EXPECT_EQ(world->Count(), 4);
    // Only ranks above zero are added: 4 + 10 = 14. Including the -1 would give 13.
    EXPECT_EQ(world->GetTotalRankAccumulator(), 14);
    EXPECT_EQ(world->CountOfTilesWithRank(), 2);
    EXPECT_EQ(world->GetTileForLevelName("Hard_001"), world->tiles[2].get());
    // The lookup is case-sensitive, and a miss gives null.
    EXPECT_EQ(world->GetTileForLevelName("hard_001"), nullptr);

    world->Reorder();
    std::vector<std::string> order;
    for (const auto& tile : world->tiles) order.push_back(tile->GetComponent<LeaderboardRankingItem>()->GetLevelName());
    // Tag "a" comes before "b", and tiles with the same tag stand in the order they were added.
    EXPECT_EQ(order, (std::vector<std::string>{"Easy_001", "Easy_003", "Easy_002", "Hard_001"}));

    // The header text is looked up by the category's name, so the term must be there before the
    // category is set.
    terms = {{"Desert", "Desert Winds"}};
    world->SetLevelCategory(LevelManager::LevelCategory::Desert);
    EXPECT_EQ(world->GetLevelCategory(), LevelManager::LevelCategory::Desert);
    EXPECT_EQ(world->header->text(), "Desert Winds");
    world->SetAverageRankText("Average #7");
    EXPECT_EQ(world->averageRank->text(), "Average #7");
}

TEST_F(PlatformWidgetsTest, TheVoterShowsTheVoteCastInTheSelectedColours) {
    WorkshopVoter* voter = WorkshopVoter::Create(root);
    // Describes both buttons in two characters by comparing their normal colour with the selected
    // one: "U-" for an up vote, "-D" for a down vote, "--" for none.
    auto shown = [&] {
        return std::string(voter->up->colors().normalColor == voter->selected.normalColor ? "U" : "-") +
               (voter->down->colors().normalColor == voter->selected.normalColor ? "D" : "-");
    };
    Frames(1);
    EXPECT_EQ(shown(), "--");
    // The broadcast carries the stored vote, true for up, and the voter takes it without a direct
    // call.
    Messenger::Broadcast(StaticStrings::WorkshopVoteRetrieved, true);
    EXPECT_EQ(shown(), "U-");
    voter->SetVote(false);
    EXPECT_EQ(shown(), "-D");
    voter->up->Click();
    // A click alone does not change the vote shown; the colours stay with the last vote that was
    // set.
    EXPECT_EQ(shown(), "-D");
    voter->Reset();
    EXPECT_EQ(shown(), "--");
}

TEST_F(PlatformWidgetsTest, EveryWidgetHasATemplateNamedAfterItsClass) {
    PlatformWidgetTemplates::EnsureRegistered();
    for (std::string_view name : PlatformWidgetTemplates::Names()) {
        GameObject* go = TemplateRegistry::Instantiate(name, root->transform());
        ASSERT_NE(go, nullptr) << name;
        bool found = false;
        // typeid on the dereferenced pointer gives the component's real class, and one component
        // whose short name equals the template name is enough.
        for (Component* c : go->GetComponents<Component>())
            found = found || ShortTypeName(typeid(*c)) == name;
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace vz::game
