/*
 * Presents a newly introduced material on the HUD panel, combining fixed texts from a local table
 * with a price from WorldBehaviourScript. The table is keyed by unlock title and also gives the
 * brush used for pricing. Showing the panel depends on the progress record but does not change it.
 */
#include "progress/UnlockMaterial.h"

#include <optional>

#include "core/SFXManager.h"
#include "progress/UnlockPanels.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Title = UnlockablesManager::UnlockableTitle;
using Brush = WorldBehaviourScript::BrushType;

struct MaterialRow {
    const char* length;
    const char* strength;
    Brush brush;
};

// To add a material, add its case here; without one its length and strength read as empty and its
// cost as 0.
std::optional<MaterialRow> RowFor(Title title) {
    switch (title) {
        case Title::Road: return MaterialRow{"2 Metres", "180 Newton", Brush::BrushRoad};
        case Title::Iron: return MaterialRow{"2 Metres", "180 Newton", Brush::BrushSegment};
        case Title::Steel: return MaterialRow{"4 Metres", "460 Newton", Brush::BrushSegmentStrong};
        case Title::Hydraulic: return MaterialRow{"4 Metres", "460 Newton", Brush::BrushPiston};
        case Title::Cable: return MaterialRow{"Unlimited", "170 Newton", Brush::BrushRope};
        case Title::Suspension: return MaterialRow{"Unlimited", "170 Newton", Brush::BrushSuspension};
        case Title::CableStrong: return MaterialRow{"Unlimited", "420 Newton", Brush::BrushCableStrong};
        default: return std::nullopt;
    }
}

}  // namespace

std::string UnlockMaterial::GetMaterialName() const { return std::string(UnlockablesManager::TitleName(unlockableTitle)); }

std::string UnlockMaterial::GetMaterialDescription() const { return GetMaterialName(); }

std::string UnlockMaterial::GetMaterialLength() const {
    auto row = RowFor(unlockableTitle);
    return row ? row->length : "";
}

std::string UnlockMaterial::GetMaterialStrenght() const {
    auto row = RowFor(unlockableTitle);
    return row ? row->strength : "";
}

int32_t UnlockMaterial::GetMaterialCost() const {
    auto row = RowFor(unlockableTitle);
    // The price is looked up at each call for a length of 1.0, so it follows the world's cost
    // rules rather than a copy in the table.
    return row ? WorldBehaviourScript::GetCostFor(row->brush, 1.0f) : 0;
}

void UnlockMaterial::ShowNewMaterialPanel() {
    // The panel must be requested before PerformUnlock runs for this title, since a recorded title
    // returns here without sound or panel.
    if (IsRecorded()) return;
    SFXManager::Instance()->PlayAttentionSound();
    // Strength goes before length. Both are plain strings, so the compiler would not notice them
    // swapped.
    UnlockPanels::Current().ShowNewMaterialPanel(GetMaterialName(), GetMaterialIcon(), GetMaterialDescription(),
                                                 GetMaterialStrenght(), GetMaterialLength(),
                                                 "$" + std::to_string(GetMaterialCost()));
}

}  // namespace vz::game
