#pragma once

#include <string>

#include "core/Prefab.h"
#include "core/Singleton.h"
#include "core/Static.h"

namespace vz::game {

// The terrain layout registry: turns a theme, a piece role and an index or a width into the name of
// a terrain layout template and hands the template out. Lives for the whole run.
class LayoutManager : public Singleton<LayoutManager> {
public:
    static constexpr int kFlatIndex = 98;
    static constexpr int kTunnelIndex = 99;

    void Awake() override;

    // The resource folder of a theme's layouts; empty for the sandbox and for values outside the
    // enumeration.
    static std::string GetStringForTheme(Static::Theme theme);

    // Template names. By index: a start or end piece takes index + 1 (so both share one template,
    // the end piece being mirrored), a middle piece always 14; 98 is the flat piece and 99 the tunnel.
    static std::string LayoutPathForTheme(Static::Theme theme, Static::TerrainType terrainType, int index);
    // By width: width / 2, rounded half to even, plus 12. None for a width that is not finite.
    static std::string LayoutPathForThemeAndWidth(Static::Theme theme, Static::TerrainType terrainType, float width);

    // The template, or none: a missing theme template logs "NOT FOUND: " with its name, a missing
    // sandbox template gives none quietly.
    Prefab GetPrefabForLayoutOfTheme(Static::Theme theme, Static::TerrainType terrainType, int index) const;
    Prefab GetPrefabForLayoutOfThemeAndWidth(Static::Theme theme, Static::TerrainType terrainType, float width) const;

private:
    static Prefab Load(Static::Theme theme, const std::string& path);
};

}  // namespace vz::game
