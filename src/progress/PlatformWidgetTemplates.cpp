/*
 * Registers factories for the widget classes with the TemplateRegistry, driven by one constant
 * table. FactoryOf makes the factory for a class, EnsureRegistered walks the table, and Names
 * exposes the same names in the same order.
 */
#include "progress/PlatformWidgetTemplates.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "progress/AchievementItemUI.h"
#include "progress/AchievementsPanelUI.h"
#include "progress/LeaderboardEntryUI.h"
#include "progress/LeaderboardRankingItem.h"
#include "progress/LeaderboardRankingUI.h"
#include "progress/LeaderboardUI.h"
#include "progress/LeaderboradRankingsWorld.h"
#include "progress/WorkshopItemEntry.h"
#include "progress/WorkshopItemSortButton.h"
#include "progress/WorkshopVoter.h"

namespace vz::game {
namespace {

template <typename Widget>
TemplateRegistry::Factory FactoryOf() {
    // The parent may be null, and Create then receives a null RectTransform. The lambda captures
    // nothing, so the widget type is fixed by the template argument alone.
    return [](Transform* parent) -> GameObject* {
        return Widget::Create(parent ? ui::RectTransform::Of(parent->gameObject()) : nullptr)->gameObject();
    };
}

struct Entry {
    std::string_view name;
    // A function pointer is a constant expression, so the table can be constexpr whatever Factory
    // is; the factory itself is made on registration.
    TemplateRegistry::Factory (*factory)();
};

constexpr std::array<Entry, 10> kEntries{{
    {"WorkshopVoter", FactoryOf<WorkshopVoter>},
    {"LeaderboardEntryUI", FactoryOf<LeaderboardEntryUI>},
    {"LeaderboardRankingItem", FactoryOf<LeaderboardRankingItem>},
    {"LeaderboradRankingsWorld", FactoryOf<LeaderboradRankingsWorld>},
    {"WorkshopItemEntry", FactoryOf<WorkshopItemEntry>},
    {"WorkshopItemSortButton", FactoryOf<WorkshopItemSortButton>},
    {"AchievementItemUI", FactoryOf<AchievementItemUI>},
    {"AchievementsPanelUI", FactoryOf<AchievementsPanelUI>},
    {"LeaderboardRankingUI", FactoryOf<LeaderboardRankingUI>},
    {"LeaderboardUI", FactoryOf<LeaderboardUI>},
}};

// Derived from kEntries at compile time, so a new row shows up in Names without a second list to
// maintain.
constexpr std::array<std::string_view, kEntries.size()> kNames = [] {
    std::array<std::string_view, kEntries.size()> names{};
    for (size_t i = 0; i < kEntries.size(); ++i) names[i] = kEntries[i].name;
    return names;
}();

}  // namespace

std::span<const std::string_view> PlatformWidgetTemplates::Names() { return kNames; }

void PlatformWidgetTemplates::EnsureRegistered() {
    // A name the registry already holds keeps its template, so a second call replaces nothing.
    for (const Entry& e : kEntries)
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), e.factory());
}

}  // namespace vz::game
