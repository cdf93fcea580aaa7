/*
 * Builds one leaderboard row as a panel with three text columns and fills it from an entry. Create
 * lays the row out and stores the text handles; SetLeaderboardEntry later writes through them. A
 * handle that no longer resolves is skipped, while the entry itself is still kept.
 */
#include "progress/LeaderboardEntryUI.h"

#include <string>

#include "engine/math/Format.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace vz::game {
namespace {

const Color kPlayerColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);

// Lays a column out by x and width inside the 400-wide row: 8 + 60, 72 + 200 and 280 + 112 leave
// small gaps and end at 392.
ui::Text* Column(ui::RectTransform* row, const char* name, float x, float width, ui::TextAnchor alignment) {
    ui::Text* t = ui::DefaultControls::CreateText(row, "", name);
    t->SetFontSize(16);
    t->SetAlignment(alignment);
    t->SetRaycastTarget(false);
    t->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, 28.0f});
    return t;
}

}  // namespace

void LeaderboardEntryUI::SetLeaderboardEntry(const LeaderboardEntry& e) {
    entry = e;
    if (ui::Text* t = name.get()) t->SetText(e.name);
    // Only negative values count as unknown: rank -1 shows "...", while rank 0 shows "0".
    if (ui::Text* t = rank.get()) t->SetText(e.rank < 0 ? std::string("...") : std::to_string(e.rank));
    if (ui::Text* t = score.get()) t->SetText(e.score < 0 ? std::string("...") : "$" + Format::Grouped(int64_t{e.score}));
    if (!e.isPlayer) return;
    for (const Handle<ui::Text>& text : {name, rank, score})
        if (ui::Text* t = text.get()) t->SetColor(kPlayerColor);
}

void LeaderboardEntryUI::EnableRowBackground() {
    if (auto* image = GetComponent<ui::Image>()) image->SetEnabled(true);
}

LeaderboardEntryUI* LeaderboardEntryUI::Create(ui::RectTransform* parent) {
    ui::Image* background = ui::DefaultControls::CreatePanel(parent, "LeaderboardEntryUI");
    background->SetColor(Color(1.0f, 1.0f, 1.0f, 0.08f));
    background->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 32.0f});
    background->SetEnabled(false);
    ui::RectTransform* row = background->rectTransform();
    // The widget shares the panel's object because EnableRowBackground looks for the image with
    // GetComponent on its own object.
    auto* widget = background->gameObject()->AddComponent<LeaderboardEntryUI>();
    widget->rank = Column(row, "Rank", 8.0f, 60.0f, ui::TextAnchor::MiddleLeft);
    widget->name = Column(row, "Name", 72.0f, 200.0f, ui::TextAnchor::MiddleLeft);
    widget->score = Column(row, "Score", 280.0f, 112.0f, ui::TextAnchor::MiddleRight);
    return widget;
}

}  // namespace vz::game
