/*
 * Builds layout template names from a theme, a piece role and either an index or a width, then
 * looks them up in the TemplateRegistry. The static path functions only build text; Load alone
 * decides whether a template of that name exists. Both prefab getters pass the result of a path
 * function to Load, where an empty path means that there is no usable name.
 */
#include "levels/LayoutManager.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace vz::game {
namespace {

constexpr const char* kRoot = "LayoutsColliders/";
constexpr const char* kSandboxPiece = "LayoutsColliders/Sandbox/Layout_Sandbox";

std::string ThemePrefix(Static::Theme theme) {
    std::string folder = LayoutManager::GetStringForTheme(theme);
    return std::string(kRoot) + folder + "/Layout_" + folder + "_";
}

// At least two digits: 1 becomes "01".
std::string TwoDigits(int64_t n) { return fmt::format("{:02d}", n); }

}  // namespace

void LayoutManager::Awake() { DontDestroyOnLoad(gameObject()); }

std::string LayoutManager::GetStringForTheme(Static::Theme theme) {
    // The folder can differ from the enumerator: TropicalParadise gives PacificIslands and Area51
    // gives SecretWorld.
    switch (theme) {
        case Static::Theme::Alpine: return "AlpineMeadows";
        case Static::Theme::Desert: return "DesertWinds";
        case Static::Theme::Ancient: return "AncientRuins";
        case Static::Theme::Funland: return "Funland";
        case Static::Theme::SnowDrift: return "SnowDrift";
        case Static::Theme::ZenGardens: return "ZenGardens";
        case Static::Theme::TropicalParadise: return "PacificIslands";
        case Static::Theme::Area51: return "SecretWorld";
        default: return {};
    }
}

std::string LayoutManager::LayoutPathForTheme(Static::Theme theme, Static::TerrainType terrainType, int index) {
    const bool middle = terrainType == Static::TerrainType::Middle;
    // The sandbox has no folder in GetStringForTheme, so it has to leave before ThemePrefix is
    // used.
    if (theme == Static::Theme::Sandbox) {
        if (!middle) return kSandboxPiece;
        // Middle pieces count from 13, so index 0 ends in _13; start and end pieces ignore the
        // index.
        return std::string(kSandboxPiece) + "_" + std::to_string(static_cast<int64_t>(index) + 13);
    }
    std::string path = ThemePrefix(theme);
    if (index == kFlatIndex) return path + "flat";
    // Widened so that no index overflows.
    const int64_t n = middle ? 14 : static_cast<int64_t>(index) + 1;
    if (index == kTunnelIndex) path += "Tunnel_01";
    return path + TwoDigits(n);
}

std::string LayoutManager::LayoutPathForThemeAndWidth(Static::Theme theme, Static::TerrainType terrainType,
                                                      float width) {
    // The size limit keeps the cast to int below in range.
    if (!std::isfinite(width) || std::fabs(width) > 1.0e6f) return {};
    // A width of 4 gives 2 + 12 = 14; 5 gives 2.5, rounded to 2, so 14 as well; 7 gives 3.5,
    // rounded to 4, so 16.
    const int n = static_cast<int>(std::nearbyint(width * 0.5f)) + 12;
    if (theme == Static::Theme::Sandbox) {
        if (terrainType != Static::TerrainType::Middle) return kSandboxPiece;
        return std::string(kSandboxPiece) + "_" + std::to_string(n);
    }
    return ThemePrefix(theme) + TwoDigits(n);
}

Prefab LayoutManager::Load(Static::Theme theme, const std::string& path) {
    if (!path.empty() && TemplateRegistry::Has(path)) return Prefab{path};
    if (theme != Static::Theme::Sandbox) Log::Error("NOT FOUND: {}", path);
    return {};
}

Prefab LayoutManager::GetPrefabForLayoutOfTheme(Static::Theme theme, Static::TerrainType terrainType, int index) const {
    return Load(theme, LayoutPathForTheme(theme, terrainType, index));
}

Prefab LayoutManager::GetPrefabForLayoutOfThemeAndWidth(Static::Theme theme, Static::TerrainType terrainType,
                                                        float width) const {
    return Load(theme, LayoutPathForThemeAndWidth(theme, terrainType, width));
}

}  // namespace vz::game
