/*
 * Puts a terrain piece where the loader stands: Start clamps the index, has CreatorManager make
 * the piece, then gives it the loader's parent and local position.
 */
#include "creator/LegayTerrainLoader.h"

#include "creator/CreatorManager.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

int LegayTerrainLoader::ClampIndex(int value) {
    if (value < 0) return 0;
    if (value > 5 && value < 98) return 5;
    return value;
}

void LegayTerrainLoader::Start() {
    index = ClampIndex(index);
    GameObject* piece = CreatorManager::CreateTerrainOfTypeAndTheme(terrainType, theme, index);
    if (!piece) return;
    // The parent comes first, because the local position is relative to it.
    piece->transform()->SetParent(transform()->parent(), false);
    piece->transform()->SetLocalPosition(transform()->localPosition());
}

}  // namespace vz::game
